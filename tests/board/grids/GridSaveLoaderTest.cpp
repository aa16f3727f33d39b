/*
 * Checks how saved grid rows become loaded tiles, given a layout, the known items and the current
 * time. The fixture writes two small layouts, loads them into a database and derives the save rows
 * from them; the tests then damage, reorder or age rows and load again. Loading has two results:
 * the returned tiles, and corrections written back into the save itself. Rows are held by shared
 * pointers, so a row fetched before a load shows its corrections afterwards.
 */
#include "board/grids/GridSaveLoader.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/save/records/PlayerData.h"
#include "engine/io/JsonRecord.h"
#include "engine/time/DateTime.h"
#include "tests/core/database/ContentFolder.h"
#include "tests/support/TestEngine.h"

using dbtest::ContentFolder;
using dbtest::json;
using Grids::BackpackGridTileState;
using Grids::GridSaveLoader;
using Grids::WorldGridTileState;
using testsupport::TestEngine;

namespace {

using WorldRow = GridTileForSave<WorldGridTileState>;
using BackpackRow = GridTileForSave<BackpackGridTileState>;

// Without an item the key is still written, as JSON null. Both branches are wrapped in json
// because the conditional operator needs a common type.
json Tile(int x, int y, const char* state, const char* item = nullptr) {
  return {{"_Index", {{"x", x}, {"y", y}}}, {"_State", state}, {"_Item", item ? json(item) : json(nullptr)}};
}

// A 3 x 2 world layout holding a seed, a locked chest and a half-locked wand, and a 2 x 1
// backpack; the saves start as the player record makes them from the layouts.
struct SavedGrids : ::testing::Test {
  TestEngine t;
  ContentFolder c;
  std::unique_ptr<Database> db;
  // Plain pointers handed out by db and not owned here. The loader looks saved ids up in this
  // list, so an id outside it counts as lost content.
  std::vector<const Item*> items;
  WorldGridTileSave world;
  BackpackGridTileSave backpack;
  // 2026-06-01 12:00:00 UTC as a file time.
  const std::int64_t now = engine::DateTime(testsupport::TestEngine::kStartTicks).ToFileTimeUtc();

  // The order matters: both files must exist before Load, and the rows can only be made once the
  // layouts are in the database. The chest's 4 drops and the wand's 3 uses are the upper limits
  // the count test works with; the seed has neither.
  void SetUp() override {
    c.Write("items.json", {{"kind", "ItemContainer"},
                           {"ID", "Items"},
                           {"Items",
                            {{{"ID", "seed"}},
                             {{"ID", "chest"}, {"_Type", "CHEST"}, {"_Chest_DropCount", 4}},
                             {{"ID", "wand"}, {"_Type", "WAND"}, {"_Wand_UseCount", 3}}}}});
    c.Write("grids.json",
            json::array({{{"kind", "WorldGrid"},
                          {"ID", "world"},
                          {"_Width", 3},
                          {"_Height", 2},
                          {"_GridTiles",
                           {Tile(0, 0, "ITEM", "seed"), Tile(0, 1, "LOCKED", "chest"), Tile(1, 0, "EMPTY"),
                            Tile(1, 1, "HALF_LOCKED", "wand"), Tile(2, 0, "EMPTY"), Tile(2, 1, "EMPTY")}}},
                         {{"kind", "BackpackGrid"},
                          {"ID", "backpack"},
                          {"_Width", 2},
                          {"_Height", 1},
                          {"_GridTiles", {Tile(0, 0, "EMPTY"), Tile(1, 0, "LOCKED")}}}}));
    db = c.Load();
    items = db->All<Item>();
    world._GridTilesForSave = PlayerData::RowsFromLayout<WorldGridTileState>(WorldLayout().GridTiles());
    backpack._GridTilesForSave = PlayerData::RowsFromLayout<BackpackGridTileState>(BackpackLayout().GridTiles());
  }
  const Grids::WorldGrid& WorldLayout() { return *db->Find<Grids::WorldGrid>("world"); }
  const Grids::BackpackGrid& BackpackLayout() { return *db->Find<Grids::BackpackGrid>("backpack"); }
  const Item* I(const char* id) { return db->Find<Item>(id); }
  // 150 is the lifetime of a duplicate in seconds. Each call works on the same `world`, so
  // corrections made by one load are still there for the next.
  std::vector<Grids::LoadedWorldTile> LoadWorld() {
    return GridSaveLoader::LoadWorld(WorldLayout(), world, items, now, 150.0f);
  }
  // Searches by index because the tiles come in row order, not in a fixed grid order. The result
  // points into `tiles` and is valid only as long as that vector; a temporary vector lasts just to
  // the end of the full expression.
  static const Grids::LoadedWorldTile* At(const std::vector<Grids::LoadedWorldTile>& tiles, Vector2Int index) {
    for (const auto& tile : tiles)
      if (tile.index == index) return &tile;
    return nullptr;
  }
};

}  // namespace

TEST_F(SavedGrids, AFreshSaveLoadsTheLayoutsItemsWithTheirStates) {
  const auto tiles = LoadWorld();
  ASSERT_EQ(tiles.size(), 6u);
  struct Expect {
    Vector2Int index;
    WorldGridTileState state;
    const char* item;
  };
  // Lists one tile for each state the layout uses; the remaining two tiles are plain empty ones.
  const Expect expected[] = {{{0, 0}, WorldGridTileState::ITEM, "seed"},
                             {{0, 1}, WorldGridTileState::LOCKED, "chest"},
                             {{1, 0}, WorldGridTileState::EMPTY, nullptr},
                             {{1, 1}, WorldGridTileState::HALF_LOCKED, "wand"}};
  for (const Expect& e : expected) {
    const auto* tile = At(tiles, e.index);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->state, e.state) << e.index.x << "," << e.index.y;
    EXPECT_EQ(tile->item, e.item ? I(e.item) : nullptr) << e.index.x << "," << e.index.y;
    // Compares pointers: the tile must refer to the save's own row and not to a copy, or later
    // changes to the tile's row would not reach the save.
    EXPECT_EQ(tile->row, world.FindRow(e.index));
    EXPECT_FALSE(tile->isDuplicate);
  }
  // A save taken straight from the layout needs no correction, so nothing may be logged.
  EXPECT_TRUE(t.log().Lines().empty());
}

TEST_F(SavedGrids, RowsAreMatchedToTilesByIndexWhateverTheirOrderInTheFile) {
  // Gives the last tile an item, so that a loader matching rows by position would put the seed on
  // the wrong tile once the rows are reversed.
  world.FindRow({2, 1})->_State = WorldGridTileState::ITEM;
  world.FindRow({2, 1})->_ItemID = "seed";
  GridsSave file;
  *file._WorldGridTileSave = world;
  // Goes through JSON text and back, so the reversed rows are read the way a saved file would be,
  // as new objects separate from `world`.
  auto j = engine::io::ToJson(file);
  auto& rows = j["_WorldGridTileSave"]["_GridTilesForSave"];
  std::reverse(rows.begin(), rows.end());
  GridsSave reread;
  engine::io::FromText(j.dump(), reread);

  const auto tiles = GridSaveLoader::LoadWorld(WorldLayout(), *reread._WorldGridTileSave, items, now, 150.0f);
  ASSERT_EQ(tiles.size(), 6u);
  EXPECT_EQ(tiles.front().index, (Vector2Int{2, 1}));  // row order is kept
  for (const auto& tile : tiles) {
    // Looks the row up by index in the save that was not reversed; comparing by position would
    // only repeat the order.
    const auto original = world.FindRow(tile.index);
    EXPECT_EQ(tile.state, original->_State);
    EXPECT_EQ(tile.item, GridSaveLoader::FindItem(items, original->_ItemID));
  }
}

TEST_F(SavedGrids, ASavedItemTheContentNoLongerHasLeavesOnlyItsTileEmpty) {
  auto ghost = world.FindRow({0, 1});
  ghost->_ItemID = "ghost";
  // These values are set so that their clearing can be seen. The chest count of 2 lies within the
  // chest's limit of 4, so its later 0 cannot come from cutting it down to range.
  ghost->_Bomb_HasBomb = true;
  ghost->_IsOnWandCooldown = true;
  ghost->_Chest_LeftCountToClick = 2;
  const auto tiles = LoadWorld();
  ASSERT_EQ(tiles.size(), 6u);
  const auto* lost = At(tiles, {0, 1});
  EXPECT_EQ(lost->item, nullptr);
  EXPECT_EQ(lost->state, WorldGridTileState::EMPTY);
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Error, "Item ghost not found!"));
  // Its row now says so too, so nothing of the lost item comes back with the next one there.
  EXPECT_EQ(ghost->_State, WorldGridTileState::EMPTY);
  EXPECT_FALSE(ghost->_Bomb_HasBomb);
  EXPECT_FALSE(ghost->_IsOnWandCooldown);
  EXPECT_EQ(ghost->_Chest_LeftCountToClick, 0);
  // The rows after it still load.
  EXPECT_EQ(At(tiles, {1, 1})->item, I("wand"));
  EXPECT_EQ(At(tiles, {0, 0})->item, I("seed"));

  // The backpack the same way.
  backpack.FindRow({0, 0})->_State = BackpackGridTileState::ITEM;
  // An id missing from the content empties slot 0 only; slot 1 must keep its LOCKED state.
  backpack.FindRow({0, 0})->_ItemID = "gone";
  const auto slots = GridSaveLoader::LoadBackpack(BackpackLayout(), backpack, items);
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots[0].item, nullptr);
  EXPECT_EQ(slots[0].state, BackpackGridTileState::EMPTY);
  EXPECT_EQ(slots[1].state, BackpackGridTileState::LOCKED);
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Error, "Item gone not found!"));
}

TEST_F(SavedGrids, RowsForTilesTheLayoutLacksAreSkippedWithAWarning) {
  // The layout is 3 wide, so x = 7 lies past its edge and x = -1 before it, while (1,0) exists and
  // already has a row. All three claim a seed, so a row accepted by mistake would show up as an
  // item.
  auto stray = std::make_shared<WorldRow>(Vector2Int{7, 0}, WorldGridTileState::ITEM, "seed");
  auto twice = std::make_shared<WorldRow>(Vector2Int{1, 0}, WorldGridTileState::ITEM, "seed");
  auto negative = std::make_shared<WorldRow>(Vector2Int{-1, 0}, WorldGridTileState::ITEM, "seed");
  // Goes in as the second row, so that the valid rows behind it prove that loading carries on
  // after a skipped one.
  world._GridTilesForSave.insert(world._GridTilesForSave.begin() + 1, stray);
  world._GridTilesForSave.push_back(twice);
  world._GridTilesForSave.push_back(negative);
  // A null entry in the list must be passed over without being dereferenced.
  world._GridTilesForSave.push_back(nullptr);
  const auto tiles = LoadWorld();
  // Four rows were added to the original six, and none of them may add a tile.
  ASSERT_EQ(tiles.size(), 6u);
  for (const auto& tile : tiles) EXPECT_NE(tile.row, stray);
  // The first row of a tile wins, as every lookup of a row does.
  EXPECT_EQ(At(tiles, {1, 0})->item, nullptr);
  // Exactly one message for each stray row, so the log tells how many rows were dropped.
  EXPECT_EQ(t.log().Count("The grid has no tile (7, 0)"), 1);
  EXPECT_EQ(t.log().Count("The grid has no tile (-1, 0)"), 1);
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Warning, "The tile (1, 0) is saved twice"));
}

TEST_F(SavedGrids, DuplicateAndUnknownStatesLoadEmpty) {
  // DUPLICATE is a named state, unlike the 9 and -2 below, but a tile saved in it still loads
  // empty.
  world.FindRow({0, 0})->_State = WorldGridTileState::DUPLICATE;
  world.FindRow({1, 1})->_State = static_cast<WorldGridTileState>(9);
  backpack.FindRow({0, 0})->_State = static_cast<BackpackGridTileState>(-2);
  const auto tiles = LoadWorld();
  EXPECT_EQ(At(tiles, {0, 0})->item, nullptr);
  EXPECT_EQ(At(tiles, {0, 0})->state, WorldGridTileState::EMPTY);
  EXPECT_EQ(At(tiles, {1, 1})->item, nullptr);
  EXPECT_EQ(At(tiles, {1, 1})->state, WorldGridTileState::EMPTY);
  // The row is corrected along with the tile, so the unknown number does not go back into the next
  // save.
  EXPECT_EQ(world.FindRow({1, 1})->_State, WorldGridTileState::EMPTY);
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Warning, "The tile (1, 1) was saved in the unknown state 9"));
  const auto slots = GridSaveLoader::LoadBackpack(BackpackLayout(), backpack, items);
  EXPECT_EQ(slots[0].state, BackpackGridTileState::EMPTY);
  EXPECT_EQ(backpack.FindRow({0, 0})->_State, BackpackGridTileState::EMPTY);
}

// The state, not the id, decides whether a slot holds something. The same row is loaded first as
// ITEM and then as EMPTY with its id untouched, and only the first load yields the seed.
TEST_F(SavedGrids, AnEmptiedBackpackSlotKeepsItsOldIdButHoldsNothing) {
  auto slot = backpack.FindRow({0, 0});
  slot->_State = BackpackGridTileState::ITEM;
  slot->_ItemID = "seed";
  slot->_IsDuplicate = true;
  slot->_DateOfCreation = now;
  auto slots = GridSaveLoader::LoadBackpack(BackpackLayout(), backpack, items);
  EXPECT_EQ(slots[0].item, I("seed"));
  EXPECT_TRUE(slots[0].isDuplicate);
  EXPECT_EQ(slots[0].duplicateLifeLeft, 0.0f);  // the backpack does not run a duplicate's clock

  slot->_State = BackpackGridTileState::EMPTY;
  slots = GridSaveLoader::LoadBackpack(BackpackLayout(), backpack, items);
  EXPECT_EQ(slots[0].item, nullptr);
  EXPECT_EQ(slots[0].state, BackpackGridTileState::EMPTY);
  EXPECT_EQ(slot->_ItemID, "seed");
}

// The expected values follow 150 minus the age, held between 0 and 150. An age of 50 leaves 100,
// an age of 1000 would give -850 and becomes 0, and an age of -600 would give 750 and becomes 150.
TEST_F(SavedGrids, ADuplicatesLifeIsWhatIsLeftOfTheLifetimeAndNeverMore) {
  // One file-time unit is 100 nanoseconds, so a second has ten million of them.
  constexpr std::int64_t kSecond = 10'000'000;  // file-time units
  struct Case {
    const char* what;
    std::int64_t age;  // seconds before now
    float left;
  };
  const Case cases[] = {{"made 50 s ago", 50, 100.0f},
                        {"made just now", 0, 150.0f},
                        {"long expired", 1000, 0.0f},
                        {"made in the future by a clock set back", -600, 150.0f}};
  auto row = world.FindRow({0, 0});
  row->_IsDuplicate = true;
  for (const Case& k : cases) {
    // A negative age moves the creation time past `now`, which is how the clock set back is
    // imitated.
    row->_DateOfCreation = now - k.age * kSecond;
    const auto tiles = LoadWorld();
    EXPECT_TRUE(At(tiles, {0, 0})->isDuplicate) << k.what;
    EXPECT_FLOAT_EQ(At(tiles, {0, 0})->duplicateLifeLeft, k.left) << k.what;
  }
  // A creation time no date can hold is kept as the earliest file time, long expired.
  row->_DateOfCreation = -42;
  EXPECT_FLOAT_EQ(At(LoadWorld(), {0, 0})->duplicateLifeLeft, 0.0f);
  EXPECT_EQ(row->_DateOfCreation, 0);
  row->_DateOfCreation = INT64_MAX;
  EXPECT_FLOAT_EQ(At(LoadWorld(), {0, 0})->duplicateLifeLeft, 150.0f);
  // The far future time counts as a full lifetime, but the row must also have been brought back to
  // a time DateTime can hold, or this conversion would throw.
  EXPECT_NO_THROW(engine::DateTime::FromFileTimeUtc(row->_DateOfCreation));
  // The creation time stays as it was; with the flag off it no longer matters and the life left is
  // 0.
  row->_IsDuplicate = false;
  EXPECT_EQ(At(LoadWorld(), {0, 0})->duplicateLifeLeft, 0.0f);
}

// Each row of the table saves both counts, whatever the item is. The floor of 0 applies to both,
// while the upper limit applies only to the count the item uses: on the chest 99 becomes 4 but a
// wand count of 5 stays, and on the wand 12 becomes 3 but a chest count of 2 stays.
TEST_F(SavedGrids, CountsAreBroughtBackIntoWhatTheItemCanGive) {
  struct Case {
    Vector2Int index;
    int chestSaved, wandSaved;
    int chestLoaded, wandLoaded;
  };
  const Case cases[] = {
      {{0, 1}, 99, 5, 4, 5},   // a chest gives at most its drop count; its wand count is no concern
      {{0, 1}, -3, -1, 0, 0},  // nothing counts below 0
      {{1, 1}, 2, 12, 2, 3},   // a wand has at most its uses
      {{1, 1}, 0, 2, 0, 2},    // counts in range stay as saved
      {{0, 0}, -5, 7, 0, 7},   // a seed: only the floor applies
  };
  for (const Case& k : cases) {
    auto row = world.FindRow(k.index);
    row->_Chest_LeftCountToClick = k.chestSaved;
    row->_Wand_LeftCountUse = k.wandSaved;
    // The returned tiles are ignored here, because the corrected counts are read from the save
    // row.
    LoadWorld();
    EXPECT_EQ(row->_Chest_LeftCountToClick, k.chestLoaded) << k.index.x << "," << k.index.y << " " << k.chestSaved;
    EXPECT_EQ(row->_Wand_LeftCountUse, k.wandLoaded) << k.index.x << "," << k.index.y << " " << k.wandSaved;
  }
  // The index of the slot on sale stays on the grid.
  backpack._NextTileToUnlockIndex = {5, -2};
  // The backpack is 2 x 1, so each coordinate is held to its own range: x goes from 5 to 1 and y
  // from -2 to 0.
  GridSaveLoader::LoadBackpack(BackpackLayout(), backpack, items);
  EXPECT_EQ(backpack._NextTileToUnlockIndex, (Vector2Int{1, 0}));
}
