/*
 * Looks up and records a tutorial's completion by its enum name in the saved data; without
 * preferences it reads as done and recording does nothing.
 */
#include "screens/tutorial/TutorialManagerData.h"

#include "core/database/EnumNames.h"
#include "core/database/GameEnums.h"
#include "core/save/UserPreferences.h"

bool TutorialManagerData::completed() const {
  auto* prefs = UserPreferences::Instance();
  return !prefs || prefs->tutorialSaveData()->TutorialIsCompleted(EnumName(tutorialType));
}

void TutorialManagerData::CompleteTutorial() const {
  if (auto* prefs = UserPreferences::Instance()) prefs->tutorialSaveData()->CompleteTutorial(EnumName(tutorialType));
}
