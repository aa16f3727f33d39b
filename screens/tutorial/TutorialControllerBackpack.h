#pragma once
// TutorialControllerBackpack: the backpack. The player taps a bag once, drags the new item onto
// the backpack button, opens the backpack, reads a card, taps the stored item back onto the
// board, taps the backpack's slot-purchase button and closes the backpack.
#include <string>

#include "screens/tutorial/TutorialController.h"

class TutorialControllerBackpack : public TutorialController {
 public:
  TutorialControllerBackpack() { _tutorialType = TutorialType::Backpack; }

  int _bagIndex = 1;
  float _bagHoleScale = 0.5f;
  float _backpackHoleScale = 0.7f;
  float _itemHoleScale = 0.3f;
  float _closeHoleScale = 0.3f;
  float _buyHoleScale = 0.5f;
  const Item* _firstGeneratorItem = nullptr;
  std::string _backpackInfoTittle;
  std::string _backpackInfoContent;
  std::string _tutorialInfoPanelTemplate;
  bool itemPuttedIntoBackpack = false;
  bool itemTakedFromBackpack = false;

  void OnEnable() override;
  void OnDisable() override;
  void OnTutorialEnd() override;
  void OnSaveLoaded() override;
  engine::Routine CreateTutorial() override;

  void ItemPuttedIntoBackPack() { itemPuttedIntoBackpack = true; }
  void ItemTakedFromBackPack() { itemTakedFromBackpack = true; }
};
