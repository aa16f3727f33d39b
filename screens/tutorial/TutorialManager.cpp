#include "screens/tutorial/TutorialManager.h"

#include "core/GameAction.h"
#include "core/database/GameData.h"
#include "core/save/UserPreferences.h"

void TutorialManager::OnEnable() { GameAction::TryStartTutorial.Add(this, &TutorialManager::SetupTutorial); }

void TutorialManager::OnDisable() { GameAction::TryStartTutorial.Remove(this, &TutorialManager::SetupTutorial); }

bool TutorialManager::TutorialsOn() {
  const auto* root = GameData::Instance()->DatabaseReferences;
  return !root || !root->DataContainer() || root->DataContainer()->showTutorial();
}

void TutorialManager::SetupTutorial() {
  UserPreferences& prefs = *UserPreferences::Instance();
  if (!TutorialsOn()) {
    prefs.canSave(true);
    prefs.playerData()->_canDropExtraItems = true;
    prefs.SavePlayerData();
    return;
  }
  const TutorialSaveData& tutorials = *prefs.tutorialSaveData();
  if (tutorials._completedTutorialsIds.empty()) return;
  if (!tutorials.startedTutorial.empty()) {
    if (auto started = ParseEnumName<TutorialType>(tutorials.startedTutorial)) ShowTutorial(*started);
    return;
  }
  auto last = ParseEnumName<TutorialType>(tutorials._completedTutorialsIds.back());
  if (last) {
    auto it = entries_.find(*last);
    if (it != entries_.end() && it->second.next && !TutorialCompleted(*it->second.next)) {
      ShowTutorial(*it->second.next);
      return;
    }
  }
  prefs.canSave(true);
  prefs.SaveAll();
}

void TutorialManager::ComepleteTutorial(TutorialType type) {
  UserPreferences& prefs = *UserPreferences::Instance();
  TutorialSaveData& tutorials = *prefs.tutorialSaveData();
  tutorials.CompleteTutorial(EnumName(type));
  auto it = entries_.find(type);
  if (it != entries_.end() && it->second.marksStart) tutorials.startedTutorial.clear();
  if (type == TutorialType::Collection) prefs.playerData()->_collectionTutorialShown = true;
  if (type == TutorialType::Chest) prefs.playerData()->_canDropExtraItems = true;
  prefs.canSave(true);
  prefs.SaveAll();
  if (it != entries_.end() && it->second.next) {
    prefs.canSave(false);
    ShowTutorial(*it->second.next);
  }
}

bool TutorialManager::TryStartTutorial(TutorialType type) {
  auto it = entries_.find(type);
  if (it == entries_.end() || TutorialCompleted(type)) return false;
  if (it->second.marksStart) {
    UserPreferences& prefs = *UserPreferences::Instance();
    prefs.tutorialSaveData()->startedTutorial = EnumName(type);
    const bool wasOpen = prefs.canSave();
    prefs.canSave(true);
    prefs.SaveTutorialData();
    prefs.canSave(wasOpen);
  }
  return true;
}

bool TutorialManager::TutorialCompleted(TutorialType type) const {
  return UserPreferences::Instance()->tutorialSaveData()->TutorialIsCompleted(EnumName(type), TutorialsOn());
}
