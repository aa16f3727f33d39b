#include "minigames/GameRoomServices.h"

#include "board/BoardLinks.h"
#include "core/save/UserPreferences.h"
#include "minigames/MiniGameManager.h"
#include "progression/GameManagerSeams.h"

void RegisterGameRoomMiniGameServices() {
  GamePlay::GameManagerSeams::Get().showMiniGamePopups = [] {
    if (auto* hub = Game::MiniGame::MiniGameManager::Instance()) hub->ShowPopups();
  };
  // A hammer used on the world grid is one more for the candy game.
  BoardLinks::Current().addHalloweenCurrency = [] {
    auto* prefs = UserPreferences::Instance();
    if (!prefs || !prefs->halloweenSaveData()) return;
    prefs->halloweenSaveData()->halloweenCurrencyCount += 1;
    prefs->SaveHalloween();
  };
}
