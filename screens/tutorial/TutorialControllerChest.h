#pragma once
// TutorialControllerChest: chests and the received-items button. From the home screen the hand
// leads into the merge screen, to the received-items button, which puts the level-2 chest on the
// board, and to the chest until it has dropped its items. Its end lets merges drop extras.
#include "screens/tutorial/TutorialController.h"

class TutorialControllerChest : public TutorialController {
 public:
  TutorialControllerChest() { _tutorialType = TutorialType::Chest; }

  float _buttonHoleScale = 0.5f;
  float _receivedItemsButtonHoleScale = 0.7f;
  int _chestDropAmount = 1;
  const Item* _chestWantedItem = nullptr;
  int _itemDropCount = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnTutorialEnd() override;
  void OnSaveLoaded() override;
  engine::Routine CreateTutorial() override;

  void ItemDropedFromChest() { --_itemDropCount; }
  // True when a chest of `_chestWantedItem` stands on the play grid (the open board's, or the
  // saved one while the board is closed).
  bool WantedChestOnGrid() const;
};
