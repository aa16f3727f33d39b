#pragma once
// TutorialControllerBagColdown: ending a bag's cooldown at once. When a cooling bag is first
// selected, the information strip shows its speed-up button at no price, and the hand points at
// it until the player taps it.
#include "screens/tutorial/TutorialController.h"

class TutorialControllerBagColdown : public TutorialController {
 public:
  TutorialControllerBagColdown() { _tutorialType = TutorialType::BagColdown; }

  float _buttonHoleScale = 0.5f;

  void OnTutorialEnd() override;
  void OnSaveLoaded() override;
  engine::Routine CreateTutorial() override;
};
