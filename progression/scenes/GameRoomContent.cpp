#include "progression/scenes/GameRoomContent.h"

#include "core/scenes/GameRoomScene.h"
#include "engine/core/GameObject.h"
#include "progression/GameManager.h"

namespace Game::SceneBuilders {

void BuildGameRoomContent(engine::Scene&, Game::Scenes::GameRoomScene& room) {
  auto* go = engine::GameObject::Create("GameManager");
  room._gameManager = go->AddComponent<GameManager>();
}

}  // namespace Game::SceneBuilders
