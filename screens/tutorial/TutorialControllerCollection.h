#pragma once
// TutorialControllerCollection: the collection book. Its button appears on the home screen, the
// hand points at it until the book opens, then at the gift of the book's first item until the
// player claims it. Its end counts as the end of the whole tutorial.
#include "screens/tutorial/TutorialController.h"

class TutorialControllerCollection : public TutorialController {
 public:
  TutorialControllerCollection() { _tutorialType = TutorialType::Collection; }

  float _buttonHoleScale = 0.5f;
  float _giftHoleScale = 0.5f;

  void OnTutorialEnd() override;
  void OnSaveLoaded() override;
  engine::Routine CreateTutorial() override;
};
