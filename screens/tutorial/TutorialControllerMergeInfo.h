#pragma once
// TutorialControllerMergeInfo: the item information. From the home screen the hand leads into
// the merge screen and to four drops from a bag; the player then plays freely until a quest pays
// a new bag, and the hand shows that bag, the information button, the popup's exit, one drop
// from the new bag and the next hand-in; a card ends it.
#include <string>

#include "screens/tutorial/TutorialController.h"

class MergingController;

class TutorialControllerMergeInfo : public TutorialController {
 public:
  TutorialControllerMergeInfo() {
    _tutorialType = TutorialType::ItemInfo;
    _onSaveLoadStartDelay = 1;
  }

  float _buttonHoleScale = 0.5f;
  float _bagHoleScale = 0.5f;
  float _infoHoleScale = 0.3f;
  float _exitButtonHoleScale = 0.3f;
  std::string _mirelZaphelChangeInfoTittle;
  std::string _mirelZaphelChangeInfoContent;
  int _bagIndex = 1;
  const Item* _firstGeneratorItem = nullptr;
  int _secondbagIndex = 0;
  const Item* _secondGeneratorItem = nullptr;
  std::string _tutorialInfoPanelTemplate;
  engine::Ref<UIBag> newBag;

  void OnEnable() override;
  void OnDisable() override;
  void OnSaveLoaded() override;
  engine::Routine CreateTutorial() override;

  // Keeps the bag a quest's reward brought to the bar, also before the tutorial runs.
  void NewBagAdded(UIBag* bag);

 private:
  static constexpr int kMaxSlots = 3;
  // The reported bag on the merge screen as it is now, or none.
  UIBag* ReportedBag();
  int newBagIndex_ = -1;
  bool resumed_ = false;  // started after a restart or on request, not chained
  // The main images of every play-grid tile, the icons of the bag slots `slots` and the current
  // speech bubble's give button: what free play may touch.
  std::vector<engine::Image*> FreePlaySet(std::initializer_list<int> slots) const;
  static MergingController* Screen();
  static engine::Button* GiveButton();
};
