#pragma once
// The end of a bot's tutorial run: every tutorial of the game's chain (from the tutorial
// manager's entries, so a tutorial chained in joins the run by itself) is recorded as completed.
// The bot plays by sight; only the test's question "is it over?" reads the game's records.
#include <string>
#include <vector>

#include "core/database/EnumNames.h"
#include "core/database/GameEnums.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/QuestData.h"
#include "core/save/records/TutorialSaveData.h"
#include "screens/tutorial/TutorialManager.h"

namespace testsupport::bot {

// The tutorials a new game plays one after the other: the first one (the merge screen's) and
// each one chained after it. Those started at a moment of their own (a level-up, a bag cooling
// down) are not part of the run.
inline std::vector<std::string> TutorialsOfTheGame() {
  std::vector<std::string> names;
  const TutorialManager* manager = TutorialManager::Instance.get();
  if (!manager) return names;
  auto find = [manager](TutorialType type) -> const TutorialManagerData* {
    for (const auto& entry : manager->tutorialManagerData)
      if (entry.tutorialType == type) return &entry;
    return nullptr;
  };
  for (const TutorialManagerData* entry = find(TutorialType::Merging); entry && names.size() < 32;
       entry = entry->playNextAfterComplete ? find(entry->nextTutorial) : nullptr)
    names.push_back(EnumName(entry->tutorialType));
  return names;
}

// True once the game room is up and each of its tutorials is recorded as completed.
inline bool AllTutorialsCompleted() {
  const auto names = TutorialsOfTheGame();
  auto* prefs = UserPreferences::Instance();
  if (names.empty() || !prefs) return false;
  for (const auto& name : names)
    if (!prefs->tutorialSaveData()->TutorialIsCompleted(name)) return false;
  return true;
}

// How many quests the player has handed in.
inline std::size_t QuestsHandedIn() {
  auto* prefs = UserPreferences::Instance();
  return prefs && prefs->questData() && prefs->questData()->_WhimQuestProgressSaved
             ? prefs->questData()->_WhimQuestProgressSaved->CompletedQuestsID.size()
             : 0;
}

}  // namespace testsupport::bot
