#include "minigames/GameRoomServices.h"

#include "minigames/MiniGameManager.h"
#include "progression/GameManagerSeams.h"

void RegisterGameRoomMiniGameServices() {
  GamePlay::GameManagerSeams::Get().showMiniGamePopups = [] {
    if (auto* hub = Game::MiniGame::MiniGameManager::Instance()) hub->ShowPopups();
  };
}
