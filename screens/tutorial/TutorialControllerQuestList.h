#pragma once
// TutorialControllerQuestList: the quest list and pinning. On the merge screen the hand points
// at the quest-list button, at the pin of a quest that is not pinned yet and at the list's close
// button; the list holds its rows still meanwhile.
#include "screens/tutorial/TutorialController.h"

class TutorialControllerQuestList : public TutorialController {
 public:
  TutorialControllerQuestList() { _tutorialType = TutorialType::QuestList; }

  float _buttonHoleScale = 0.5f;
  float _closeButtonHoleScale = 0.3f;

  void OnTutorialEnd() override;
  void OnSaveLoaded() override;
  engine::Routine CreateTutorial() override;
};
