#include "progression/scenes/GameRoomContent.h"

#include "board/mergescreen/MergeScreenParts.h"
#include "core/database/GameData.h"
#include "core/scenes/GameRoomScene.h"
#include "engine/core/GameObject.h"
#include "progression/GameManager.h"
#include "progression/currencies/builders/CurrencyBuilders.h"
#include "progression/town/TownManager.h"

namespace Game::SceneBuilders {

void BuildGameRoomContent(engine::Scene&, Game::Scenes::GameRoomScene& room) {
  auto* town = engine::GameObject::Create("TownManager");
  auto* go = engine::GameObject::Create("GameManager");
  auto* manager = go->AddComponent<GamePlay::GameManager>();
  manager->_townManager = town->AddComponent<Town::TownManager>();
  room._gameManager = manager;
  // The merge screen finds the room's manager and current world through these.
  MergeScreenLinks::Current().registerMergeScreen = [](MergingController* screen) {
    if (auto* gm = GamePlay::GameManager::Instance.get()) gm->worldMergingController(screen);
  };
  MergeScreenLinks::Current().currentWorld = []() -> const Worlds::World* {
    auto* gm = GamePlay::GameManager::Instance.get();
    return gm ? gm->CurrentWorld() : nullptr;
  };

  // The balances and the energy clock live as long as the game room.
  const GameWindow::DatabaseReferences* refs = GameData::Instance() ? GameData::Instance()->DatabaseReferences : nullptr;
  Currencies::Builders::BuildCurrencyManagers(refs ? refs->DataContainer() : nullptr,
                                              refs ? refs->CurrencyContainer() : nullptr, nullptr);
}

}  // namespace Game::SceneBuilders
