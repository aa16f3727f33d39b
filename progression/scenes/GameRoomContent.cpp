#include "progression/scenes/GameRoomContent.h"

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

  // The balances and the energy clock live as long as the game room.
  const GameWindow::DatabaseReferences* refs = GameData::Instance() ? GameData::Instance()->DatabaseReferences : nullptr;
  Currencies::Builders::BuildCurrencyManagers(refs ? refs->DataContainer() : nullptr,
                                              refs ? refs->CurrencyContainer() : nullptr, nullptr);
}

}  // namespace Game::SceneBuilders
