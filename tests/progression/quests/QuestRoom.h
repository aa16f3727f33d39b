#pragma once
// The game room on the shipped content with the first world's quests started and a live world
// grid whose rows a test writes first: every open tile empty except those it puts items on.
#include <memory>
#include <string>
#include <vector>

#include "board/builders/BoardTemplates.h"
#include "board/builders/WorldGridBuilder.h"
#include "board/grids/WorldMergingGridController.h"
#include "board/items/ItemManager.h"
#include "core/save/records/GridsSave.h"
#include "core/save/records/QuestData.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "progression/quests/QuestManager.h"
#include "progression/quests/WhimReadiness.h"
#include "tests/progression/GameRoomFixture.h"

namespace questtest {

using Grids::WorldGridTileState;
using Grids::WorldTileManager;

struct QuestRoom : gameroom_test::GameRoom {
  Grids::WorldMergingGridController* grid = nullptr;

  void Start() {
    Clock();
    SetUp();
    Game::SceneBuilders::RegisterBoardTemplates(*t);
    // An empty board: the tests put down exactly the items they need.
    for (const auto& row : Rows())
      if (row->_State == WorldGridTileState::ITEM) {
        row->_State = WorldGridTileState::EMPTY;
        row->_ItemID.clear();
      }
  }
  std::vector<std::shared_ptr<GridTileForSave<WorldGridTileState>>>& Rows() {
    return Prefs().gridsSave()->_WorldGridTileSave->_GridTilesForSave;
  }
  // Puts `item` on the open tile (x, y) before the grid loads.
  void Put(int x, int y, const std::string& item) {
    for (const auto& row : Rows())
      if (row->_Index == Vector2Int{x, y}) {
        row->_State = WorldGridTileState::ITEM;
        row->_ItemID = item;
      }
  }
  void LoadGrid() {
    auto* ui = engine::GameObject::Create("UI");
    ui->AddComponent<engine::RectTransform>();
    ui->AddComponent<engine::Canvas>();
    grid = Grids::WorldGridBuilder::Build(ui->transform(), 700, 900, Root().DataContainer());
    grid->OnPlayerSaveLoaded();
    Steps(2);
  }
  WorldTileManager* Tile(int x, int y) const { return dynamic_cast<WorldTileManager*>(grid->GetTileByIndex({x, y})); }
  ItemManager* ItemAt(int x, int y) const { return Tile(x, y)->AttachedItem(); }

  Quests::QuestManager& Quests() { return *Quests::QuestManager::Instance(); }
  WhimQuestProgressSave& Progress() { return *Prefs().questData()->_WhimQuestProgressSaved; }
  std::vector<std::shared_ptr<WhimQuestProgress>>& InProgress() { return Progress()._WhimQuestsInProgress; }
  const ::Quest* QuestById(const std::string& id) {
    for (const ::Quest* q : Root().QuestContainer()->Items)
      if (q->ID == id) return q;
    return nullptr;
  }
  // The names of the quests in progress, in order, with a '*' on the pinned one.
  std::vector<std::string> InProgressNames() {
    std::vector<std::string> out;
    for (const auto& r : InProgress()) out.push_back(r->_QuestID + (r->IsPinned() ? "*" : ""));
    return out;
  }
  std::string NameOf(const std::string& id) { return QuestById(id)->Name; }
};

// A record asking for `count` of each item in turn (not tied to a quest's own whims).
inline std::shared_ptr<WhimQuestProgress> Wanting(std::vector<std::pair<std::string, int>> whims) {
  auto record = std::make_shared<WhimQuestProgress>();
  record->_State = QuestState::IN_PROGRESS;
  for (auto& [item, count] : whims) record->WhimProgression.push_back(std::make_shared<WhimProgression>(item, count));
  return record;
}

}  // namespace questtest
