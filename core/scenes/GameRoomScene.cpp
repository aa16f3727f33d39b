#include "core/scenes/GameRoomScene.h"

#include "core/time/TimeManager.h"
#include "engine/core/Log.h"

namespace Game::Scenes {

void GameRoomScene::Start() { StartRoutine(Initialize()); }

engine::Routine GameRoomScene::Initialize() {
  co_await TimeManager::Instance->WaitForValidTime();
  if (auto* setup = dynamic_cast<IGameSetup*>(_gameManager.get())) {
    co_await setup->ManageGameSetup();
  } else {
    engine::Log::Error("The game room has no game manager; the game cannot be set up");
  }
  co_await engine::NextFrame();
  initialized = true;
}

}  // namespace Game::Scenes
