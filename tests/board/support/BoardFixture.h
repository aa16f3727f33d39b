#pragma once
// A small live world board for tests: a content folder with one plant chain, coins, a chest, a
// wand, a bomb, a bag and a hammer; the board templates; a world grid stand-in that holds the
// tiles by index; and the grids record of UserPreferences with one row per tile.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "board/BoardLinks.h"
#include "board/builders/TileAndItemTemplates.h"
#include "board/items/ItemManager.h"
#include "board/items/ItemVisuals.h"
#include "board/tiles/BackpackTileManager.h"
#include "board/tiles/IWorldGrid.h"
#include "board/tiles/WorldTileManager.h"
#include "board/tiles/WorldTileVisualsManager.h"
#include "core/GameAction.h"
#include "core/database/content/Item.h"
#include "core/save/UserPreferences.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "tests/core/database/ContentFolder.h"
#include "tests/support/FakeTimeSource.h"
#include "tests/support/TestEngine.h"

namespace boardtest {

using Grids::WorldGridTileState;
using WorldRow = GridTileForSave<WorldGridTileState>;

// The world grid as items and tiles see it, without the controller's input and merging.
class FakeWorldGrid : public engine::Component, public Grids::IWorldGrid {
 public:
  std::map<std::pair<int, int>, engine::Ref<Grids::WorldTileManager>> tiles;
  const Grids::WorldGrid* layout = nullptr;
  int gridChanged = 0;
  int forceStops = 0;
  std::vector<ItemManager*> stoppedDragsOf;

  bool IsEmptySpaceOnGrid() const override {
    for (const auto& [index, tile] : tiles)
      if (tile && tile->TileState() == WorldGridTileState::EMPTY) return true;
    return false;
  }
  Grids::ITileManager* GetRandomEmptyTile() const override {
    for (const auto& [index, tile] : tiles)
      if (tile && tile->TileState() == WorldGridTileState::EMPTY) return tile.get();
    return nullptr;
  }
  Grids::ITileManager* GetTileByIndex(Vector2Int index) const override {
    auto it = tiles.find({index.x, index.y});
    return it == tiles.end() ? nullptr : it->second.get();
  }
  void OnGridChanged() override { ++gridChanged; }
  void CopyTilesIntoSave() override {}
  void ForceStopDrag() override { ++forceStops; }
  void StopDragOf(ItemManager* item) override { stoppedDragsOf.push_back(item); }
  const Grids::WorldGrid* Layout() const override { return layout; }
};

class BoardFixture : public ::testing::Test {
 protected:
  testsupport::TestEngine t;
  dbtest::ContentFolder content;
  // Every world tile of the sample layout starts EMPTY.
  static constexpr int kLayoutWidth = 5;
  static constexpr int kLayoutHeight = 4;
  const Database* db = nullptr;
  const DataContainer* tuning = nullptr;
  FakeWorldGrid* grid = nullptr;
  engine::GameObject* board = nullptr;
  std::vector<std::tuple<CurrencyType, int>> paid;
  std::vector<const Item*> collected;
  std::unique_ptr<Database> ownContent_;

  void SetUp() override;
  void TearDown() override { GameAction::ClearAll(); }

  const Item* I(const char* id) const;
  // Loads the content folder again after a test rewrote its files and makes that content the
  // game's: ids in saves resolve against it and the board templates read its tuning.
  void UseOwnContent();
  std::vector<std::shared_ptr<WorldRow>>& Rows();
  std::shared_ptr<WorldRow> Row(int x, int y);
  // A world tile at (x, y) in `state`, with its save row.
  Grids::WorldTileManager* Tile(int x, int y, WorldGridTileState state = WorldGridTileState::EMPTY);
  // Tiles for a whole w x h grid, all in `state`, in row order.
  void Tiles(int w, int h, WorldGridTileState state = WorldGridTileState::EMPTY);
  Grids::WorldTileManager* At(int x, int y) const;
  // A live item set up and placed on the tile as a loaded grid places it (no save values move).
  ItemManager* Place(const char* id, Grids::ITileManager* tile, bool duplicate = false, float lifeLeft = 0);
  ItemManager* NewItem(const char* id, bool duplicate = false, float lifeLeft = 0);
  testsupport::TimeRig ValidTime();
};

}  // namespace boardtest
