#include "minigames/GameRoomServices.h"

#include "board/BoardLinks.h"
#include "core/database/GameData.h"
#include "core/save/UserPreferences.h"
#include "engine/core/Engine.h"
#include "minigames/MiniGameManager.h"
#include "minigames/builders/MiniGameTemplates.h"
#include "progression/GameManagerSeams.h"

void RegisterGameRoomMiniGameServices() {
  Game::MiniGame::Builders::RegisterMiniGameTemplates();
  GamePlay::GameManagerSeams::Get().showMiniGamePopups = [] {
    if (auto* hub = Game::MiniGame::MiniGameManager::Instance()) hub->ShowPopups();
  };
  // The global drop list is rebuilt from the tuning record, then the running events add theirs.
  // A hub made by this call has added them as it was created; asking it again would count the
  // candy drops twice.
  MiniGameExtraDrops::Get().addExtraDropsFromMiniGames = [] {
    using Game::MiniGame::MiniGameManager;
    if (auto* hub = engine::FindObjectOfType<MiniGameManager>())
      hub->AddExtraDropsFromMiniGames();
    else
      MiniGameManager::Instance();
  };
  // A hammer used on the world grid is one more for the candy game.
  BoardLinks::Current().addHalloweenCurrency = [] {
    auto* prefs = UserPreferences::Instance();
    if (!prefs || !prefs->halloweenSaveData()) return;
    prefs->halloweenSaveData()->halloweenCurrencyCount += 1;
    prefs->SaveHalloween();
  };
}
