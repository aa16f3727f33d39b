/*
 * Gives the candy game one short route to its settings, levels, player record and sounds. The
 * lookups go through the global instances on each call and return null when a link in the chain is
 * absent, so callers must test the result.
 */
#include "minigames/candy/CandyGame.h"

#include "core/audio/AudioController.h"
#include "core/database/CheatsManager.h"
#include "core/database/GameData.h"
#include "core/database/content/Containers.h"
#include "core/database/content/HalloweenMiniGameSettings.h"
#include "core/save/UserPreferences.h"

namespace Game::MiniGame::Halloween::CandyGame {

namespace {
const GameWindow::DatabaseReferences* Root() {
  const GameData* data = GameData::Instance();
  return data ? data->DatabaseReferences : nullptr;
}
}  // namespace

const HalloweenMiniGameSettings* Settings() { return Root() ? Root()->HalloweenMiniGameSettings() : nullptr; }
const HalloweenLevelContainer* Levels() { return Root() ? Root()->HalloweenLevelContainer() : nullptr; }
const BattlePassLevelContainer* Pass() { return Root() ? Root()->BattlePassLevelContainer() : nullptr; }

// The pointer is borrowed from the preferences, which keep the record; fetch it anew rather than
// storing it.
HalloweenMiniGameSave* Record() {
  auto* prefs = UserPreferences::Instance();
  return prefs ? prefs->halloweenSaveData().get() : nullptr;
}

// Without a loaded record nothing is written.
void SaveRecord() {
  if (auto* prefs = UserPreferences::Instance(); prefs && prefs->halloweenSaveData()) prefs->SaveHalloween();
}

void PlaySound(AudioType type) {
  if (AudioController* audio = AudioController::instance()) audio->UseSound(type);
}

// Free under the cheat, or once all levels are cleared. With no record only the cheat counts.
bool TapsAreFree() {
  const HalloweenMiniGameSave* record = Record();
  return Debugging::CheatsManager::halloweenDoesNotUseCurrency() || (record && record->allLevelsCleared);
}

}  // namespace Game::MiniGame::Halloween::CandyGame
