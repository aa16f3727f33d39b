/*
 * Turns the mini-game settings into two effects on the main game: extra item drops in the global
 * list, and promotional popups for newly started events. Waking subscribes the popup step to the
 * end of the tutorial and runs the drop step at once. Both steps walk the same settings groups,
 * skip the inactive ones, and do nothing when a singleton or save they need is missing.
 */
#include "minigames/MiniGameManager.h"

#include <string>

#include "core/GameAction.h"
#include "core/Logger.h"
#include "core/database/GameData.h"
#include "core/database/content/MiniGameSettings.h"
#include "core/save/UserPreferences.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"

namespace Game::MiniGame {

void MiniGameManager::Awake() {
  GameAction::CompletedWholeTutorial.Add(this, &MiniGameManager::ShowPopups);
  AddExtraDropsFromMiniGames();
}

void MiniGameManager::OnDestroy() { GameAction::CompletedWholeTutorial.Remove(this, &MiniGameManager::ShowPopups); }

const MiniGameSettings* MiniGameManager::Settings() {
  auto* data = GameData::Instance();
  return data && data->DatabaseReferences ? data->DatabaseReferences->MiniGameSettings() : nullptr;
}

bool MiniGameManager::CollectionTutorialShown() {
  auto* prefs = UserPreferences::Instance();
  return prefs && prefs->playerData() && prefs->playerData()->_collectionTutorialShown;
}

// Nothing looks for entries already in the list, so a call appends the whole set again; two active
// candy groups give two copies of each drop.
void MiniGameManager::AddExtraDropsFromMiniGames() {
  const MiniGameSettings* settings = Settings();
  auto* data = GameData::Instance();
  auto* prefs = UserPreferences::Instance();
  if (!settings || !data || !data->DatabaseReferences || !prefs || !prefs->halloweenSaveData()) return;
  const HalloweenMiniGameSettings* candy = data->DatabaseReferences->HalloweenMiniGameSettings();
  for (const auto& group : settings->settings) {
    if (!group.active || group.miniGameType != MiniGameType::HALLOWEEN) continue;
    // Once every candy level is cleared the event's items stop dropping.
    if (prefs->halloweenSaveData()->allLevelsCleared || !candy) continue;
    for (const ExtraItemDrop& drop : candy->addedExtraItemDrops) data->extraItemDrops.push_back(drop);
  }
}

void MiniGameManager::ShowPopups() {
  // Leaving here stores no start time, so an event that is running now is still unannounced for a
  // later call.
  if (!CollectionTutorialShown()) return;
  const MiniGameSettings* settings = Settings();
  auto* prefs = UserPreferences::Instance();
  if (!settings || !prefs || !prefs->miniGamesSaveData()) return;
  MiniGamesSave& saved = *prefs->miniGamesSaveData();
  for (const auto& group : settings->settings) {
    if (!group.active || !group.promo) continue;
    // Stays null for a type without a saved start, which then gets neither a popup nor a stored
    // start.
    std::int64_t* announced = nullptr;
    if (group.miniGameType == MiniGameType::HALLOWEEN) announced = &saved.halloweenEventStartDate;
    if (group.miniGameType == MiniGameType::BALLOON) announced = &saved.ballonEventStartDate;
    // Any other start, an earlier one too, is a new event.
    if (announced && *announced != group.startTime) {
      *announced = group.startTime;
      // The new start is stored by now, so a missing template is logged once for that start and
      // not again at the next call.
      if (!group.popupTemplate.empty() && engine::Engine::Current().templates.Has(group.popupTemplate))
        engine::Instantiate(group.popupTemplate, nullptr);
      else
        Logger::LogError(this, std::string("The ") + EnumName(group.miniGameType) +
                                   " event's promotional popup has no template (\"" + group.popupTemplate +
                                   "\"); the event starts without its popup. Name a registered popup template in the "
                                   "mini-game settings.");
    }
    prefs->SaveMiniGames();
  }
}

}  // namespace Game::MiniGame
