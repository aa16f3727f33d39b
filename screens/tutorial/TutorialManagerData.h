#pragma once
// TutorialManagerData: how one tutorial starts, ends and chains on, as the game room sets it up.
#include <string>

#include "core/database/TutorialType.h"

struct TutorialManagerData {
  TutorialType tutorialType = TutorialType::Merging;
  bool markStart = false;                  // recorded as started when started on request
  bool bgControllerShowingAtStart = true;  // its dim background fades up as soon as it is accepted
  std::string bgControllerTemplate;        // template key of its dim background
  bool playNextAfterComplete = false;
  TutorialType nextTutorial = TutorialType::Merging;

  // Done, or every tutorial while tutorials are switched off.
  bool completed() const;
  // Records the completion (once) and writes the tutorial file when the save gate is open.
  void CompleteTutorial() const;
};
