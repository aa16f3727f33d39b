#pragma once
// TutorialControllerShop: the shop. Its button appears on the home screen; the hand leads from
// the merge screen back to the town and to the shop button, then leaves the open shop to the
// player, and the tutorial ends when the player closes it.
#include "screens/tutorial/TutorialController.h"

class TutorialControllerShop : public TutorialController {
 public:
  TutorialControllerShop() { _tutorialType = TutorialType::Shop; }

  float _buttonHoleScale = 0.5f;

  void OnTutorialEnd() override;
  void OnSaveLoaded() override;
  engine::Routine CreateTutorial() override;
};
