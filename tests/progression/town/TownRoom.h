#pragma once
// The game room on the shipped content, set up, with the first world's town made in a town
// background, and helpers to put pieces on offer and stars in the purse.
#include <string>
#include <vector>

#include "core/database/content/WorldTownFurnishing.h"
#include "core/save/records/PlayerData.h"
#include "core/save/records/TownTasksDatas.h"
#include "engine/ui/EventSystem.h"
#include "progression/town/TownGlobalManager.h"
#include "progression/town/TownManager.h"
#include "progression/town/TownSettings.h"
#include "progression/town/UIBackgroundScroll.h"
#include "progression/town/builders/TownBuilders.h"
#include "tests/progression/GameRoomFixture.h"

namespace towntest {

inline int Stars(const PlayerData& player) {
  for (const auto& balance : player._Currency)
    if (balance && balance->_Type == CurrencyType::STARS) return balance->_Count;
  return -1;
}

struct TownRoom : gameroom_test::GameRoom {
  engine::Ref<engine::EventSystem> events;
  engine::Ref<Background::UIBackgroundScroll> background;

  // Before Start: the room's town gets a background and input, as the game's room does.
  void Start() {
    Clock();
    events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    Create();
    background = Town::Builders::BuildTownBackground(*manager->_townManager);
    SetUp();
  }
  Town::TownManager& Manager() { return *manager->_townManager; }
  Town::TownSettings* Town() { return Town::TownGlobalManager::Instance()->currentTownSettings.get(); }
  TownTaskSave& Save() { return *Town::TownGlobalManager::CurrentTownSave(); }
  void SetStars(int count) {
    for (const auto& balance : Player()._Currency)
      if (balance && balance->_Type == CurrencyType::STARS) balance->_Count = count;
  }
  Town::FurnitureInTown* Piece(const std::string& id) {
    for (const auto& piece : Town()->FurnituresInTown())
      if (piece && piece->townFurnishingObject()->ID == id) return piece.get();
    return nullptr;
  }
  bool InputOn() const { return events && events->enabled(); }
};

}  // namespace towntest
