/*
 * Checks how world and backpack layouts are read, searched, drawn and turned into save rows. The
 * fixture writes sprites, items, currencies and three grids, then loads them into one database
 * that owns all the assets the tests point at. Its layouts contain a repeated tile index and a
 * repeated picture entry on purpose, because lookups must take the first match. The last test
 * leaves the fixture aside and follows the background picture, which a grid gets from the running
 * world loader and not from its own data.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/assets/AssetLoader.h"
#include "core/assets/WorldLoader.h"
#include "core/database/GameData.h"
#include "core/database/content/BackpackGrid.h"
#include "core/database/content/WorldGrid.h"
#include "core/save/records/PlayerData.h"
#include "tests/core/database/ContentFolder.h"
#include "tests/support/TestEngine.h"

using dbtest::ContentFolder;
using dbtest::json;
using Grids::BackpackGridTileState;
using Grids::WorldGridTileState;
using testsupport::TestEngine;

namespace {

// Both branches are wrapped in json so that a missing item becomes a JSON null; passing the null
// pointer on as text would be undefined behaviour.
json Tile(int x, int y, const char* state, const char* item = nullptr) {
  return {{"_Index", {{"x", x}, {"y", y}}}, {"_State", state}, {"_Item", item ? json(item) : json(nullptr)}};
}

json Sprite(const char* key) {
  return {{"key", key}, {"width", 8}, {"height", 8}, {"color", {{"r", 1}, {"g", 1}, {"b", 1}, {"a", 1}}}};
}

// A 2 x 2 world layout with a locked and a half-locked tile, a 3 x 2 backpack with two priced
// locked slots, and the pictures of their states.
struct SmallLayouts : ::testing::Test {
  TestEngine t;
  ContentFolder c;
  // Owns the assets, so pointers taken from it are valid until the fixture is destroyed.
  std::unique_ptr<Database> db;
  void SetUp() override {
    c.Write("sprites.json", {{"kind", "SpriteTable"},
                             {"ID", "Sprites"},
                             {"Sprites", {Sprite("lock-a"), Sprite("lock-b"), Sprite("lock-c"), Sprite("pad"), Sprite("slot")}}});
    c.Write("items.json", {{"kind", "ItemContainer"}, {"ID", "Items"}, {"Items", {{{"ID", "seed"}}, {{"ID", "tree"}}}}});
    c.Write("currencies.json",
            {{"kind", "CurrencyContainer"}, {"ID", "Currencies"}, {"Items", {{{"ID", "coins"}}, {{"ID", "gems"}}}}});
    // This slot sets both currency and count, while the gem slot below leaves out the count to
    // show the built-in price of 1.
    json locked = Tile(2, 0, "LOCKED");
    locked["_CurrencyToUnlock"] = "coins";
    locked["_CurrencyCountToUnlock"] = 150;
    json lockedGems = Tile(0, 1, "LOCKED");
    lockedGems["_State"] = 2;  // states may be numbers too
    lockedGems["_CurrencyToUnlock"] = "gems";
    // In the world grid, (1, 0) appears first with a seed and again at the end as EMPTY, and
    // LOCKED has two picture entries. HALF_LOCKED has an entry with no pictures, and "bare" has a
    // size but no tiles.
    c.Write("grids.json",
            json::array({{{"kind", "WorldGrid"},
                          {"ID", "world"},
                          {"_Width", 2},
                          {"_Height", 2},
                          {"_GridTiles", {Tile(0, 0, "EMPTY"), Tile(0, 1, "LOCKED", "tree"), Tile(1, 0, "ITEM", "seed"),
                                          Tile(1, 1, "HALF_LOCKED", "seed"), Tile(1, 0, "EMPTY")}},
                          {"_TileStateSprites",
                           {{{"_TileType", "LOCKED"}, {"_Sprites", {"lock-a", "lock-b", "lock-c"}}},
                            {{"_TileType", "LOCKED"}, {"_Sprites", {"pad"}}},
                            {{"_TileType", "HALF_LOCKED"}, {"_Sprites", json::array()}}}},
                          {"_BagPadIcon", "pad"}},
                         {{"kind", "BackpackGrid"},
                          {"ID", "backpack"},
                          {"_Width", 3},
                          {"_Height", 2},
                          {"_GridTiles", {Tile(0, 0, "EMPTY"), lockedGems, Tile(1, 0, "ITEM", "seed"), Tile(1, 1, "EMPTY"),
                                          locked, Tile(2, 1, "LOCKED")}},
                          {"_TileStateSprites", {{{"_TileType", "LOCKED"}, {"_Sprites", {"slot"}}}}}},
                         {{"kind", "WorldGrid"}, {"ID", "bare"}, {"_Width", 2}, {"_Height", 3}}}));
    // Comes last, when every file has been written.
    db = c.Load();
  }
  // SetUp writes these IDs, so the result of Find is used without a null check.
  const Grids::WorldGrid& World() { return *db->Find<Grids::WorldGrid>("world"); }
  const Grids::BackpackGrid& Backpack() { return *db->Find<Grids::BackpackGrid>("backpack"); }
};

// The open parameter type lets one helper serve world and backpack tiles. Order and repeats are
// kept, so a comparison also checks the sequence.
std::vector<Vector2Int> Indexes(const auto& tiles) {
  std::vector<Vector2Int> out;
  for (const auto& tile : tiles) out.push_back(tile.Index());
  return out;
}

}  // namespace

TEST_F(SmallLayouts, ALayoutKeepsItsSavedTilesAndFindsTheFirstTileOfAnIndex) {
  const Grids::WorldGrid& world = World();
  EXPECT_EQ(world.Width(), 2);
  EXPECT_EQ(world.Height(), 2);
  // A 2 x 2 grid with five tiles: the repeated index is kept in the list, not merged.
  ASSERT_EQ(world.GridTiles().size(), 5u);
  const auto* locked = world.GetTile({0, 1});
  ASSERT_NE(locked, nullptr);
  EXPECT_EQ(locked->State(), WorldGridTileState::LOCKED);
  EXPECT_EQ(locked->Item(), db->Find<Item>("tree"));
  // (1, 0) is listed twice: the first entry answers.
  EXPECT_EQ(world.GetTile({1, 0}), &world.GridTiles()[2]);
  EXPECT_EQ(world.GetTile({1, 0})->Item(), db->Find<Item>("seed"));
  // x = 2 lies outside a grid of width 2, and the answer is null, not an error.
  EXPECT_EQ(world.GetTile({2, 0}), nullptr);
  // Here the tile exists and only its item is null, unlike the line above.
  EXPECT_EQ(world.GetTile({0, 0})->Item(), nullptr);
  EXPECT_EQ(world.BagPadIcon(), db->FindSprite("pad"));

  const Grids::BackpackGrid& backpack = Backpack();
  const auto* onSale = backpack.GetTile({2, 0});
  EXPECT_EQ(onSale->CurrencyToUnlock(), db->Find<Currency>("coins"));
  EXPECT_EQ(onSale->CurrencyCountToUnlock(), 150);
  EXPECT_EQ(backpack.GetTile({0, 1})->State(), BackpackGridTileState::LOCKED);
  EXPECT_EQ(backpack.GetTile({0, 1})->CurrencyCountToUnlock(), 1);  // the built-in price

  // The editor's mirror shows the first tile of every index.
  ASSERT_EQ(world._TileArray.size(), 2u);
  // The mirror is indexed by x, then y. [1][0] shows the seed, so the later EMPTY entry for (1, 0)
  // did not overwrite it.
  EXPECT_EQ(world._TileArray[1][0].Item(), db->Find<Item>("seed"));
  EXPECT_EQ(world._TileArray[0][1].State(), WorldGridTileState::LOCKED);
}

TEST_F(SmallLayouts, NewLayoutsAreEmptyTilesColumnByColumn) {
  // Saved without tiles: a fresh layout of its size.
  const auto& bare = *db->Find<Grids::WorldGrid>("bare");
  // y runs fastest: with width 2 and height 3, all of column 0 comes before (1, 0).
  EXPECT_EQ(Indexes(bare.GridTiles()),
            (std::vector<Vector2Int>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}));
  for (const auto& tile : bare.GridTiles()) {
    EXPECT_EQ(tile.State(), WorldGridTileState::EMPTY);
    EXPECT_EQ(tile.Item(), nullptr);
  }
  // Built without a size, a backpack starts at 3 x 3 and so has nine tiles.
  Grids::BackpackGrid fresh;
  EXPECT_EQ(fresh.Width(), 3);
  EXPECT_EQ(fresh.Height(), 3);
  EXPECT_EQ(fresh.GridTiles().size(), 9u);
  EXPECT_TRUE(fresh.TileStateSprites().empty());
  Grids::WorldGrid sized(Vector2Int{4, 1});
  EXPECT_EQ(Indexes(sized.GridTiles()), (std::vector<Vector2Int>{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));

  // Only the editor paints tiles; the game never does, but the call must hold.
  sized.SetupTile({2, 0}, WorldGridTileState::LOCKED);
  // (9, 9) is outside the 4 x 1 layout; the call must return without an error.
  sized.SetupTile({9, 9}, WorldGridTileState::LOCKED);
  EXPECT_EQ(sized.GetTile({2, 0})->State(), WorldGridTileState::LOCKED);
  EXPECT_FALSE(sized.Editable);
  // The switch toggles, so from the initial false one call is enough to turn editing on.
  sized.SwitchEditMode();
  EXPECT_TRUE(sized.Editable);
  EXPECT_EQ(sized.GetEditBooleanColor(), engine::Color(0, 1, 0, 1));
}

TEST_F(SmallLayouts, ATileStatesPictureIsDrawnFromItsFirstEntryEveryCall) {
  const Grids::WorldGrid& world = World();
  std::set<engine::SpritePtr> drawn;
  // Each call draws anew. With equal chances, missing one of three pictures in 200 draws is
  // practically impossible. "pad" belongs to the second LOCKED entry and must not turn up.
  for (int i = 0; i < 200; ++i) drawn.insert(world.GetSpriteOfTileState(WorldGridTileState::LOCKED));
  EXPECT_EQ(drawn, (std::set<engine::SpritePtr>{db->FindSprite("lock-a"), db->FindSprite("lock-b"), db->FindSprite("lock-c")}));
  // A state without an entry, or with an empty entry, has no picture.
  EXPECT_EQ(world.GetSpriteOfTileState(WorldGridTileState::EMPTY), nullptr);
  // The entry exists but lists no pictures, so there is nothing to pick an index from.
  EXPECT_EQ(world.GetSpriteOfTileState(WorldGridTileState::HALF_LOCKED), nullptr);
  // The backpack has one picture for LOCKED, so a single draw is enough.
  EXPECT_EQ(Backpack().GetSpriteOfTileState(BackpackGridTileState::LOCKED), db->FindSprite("slot"));
}

TEST_F(SmallLayouts, SaveRowsAreMadeFromTheLayoutTiles) {
  // The state type is spelled out because rows are typed by the grid's state enumeration.
  const auto rows = PlayerData::RowsFromLayout<WorldGridTileState>(World().GridTiles());
  // One row for each tile in layout order, the repeated (1, 0) included. That is why rows[1] below
  // is the tile (0, 1).
  ASSERT_EQ(rows.size(), World().GridTiles().size());
  EXPECT_EQ(rows[1]->_Index, (Vector2Int{0, 1}));
  EXPECT_EQ(rows[1]->_State, WorldGridTileState::LOCKED);
  // Rows store the item's ID as text and not a pointer; "-" stands for no item.
  EXPECT_EQ(rows[1]->_ItemID, "tree");
  EXPECT_EQ(rows[0]->_ItemID, "-");
  // A new row starts with nothing else set.
  EXPECT_TRUE(rows[1]->_WandCooldownStartedTime.empty());
  EXPECT_FALSE(rows[1]->_Bomb_HasBomb);
  EXPECT_EQ(rows[1]->_Chest_LeftCountToClick, 0);

  // The backpack's first locked slot from the top is the one on sale: (2, 0) before (0, 1).
  GridsSave grids;
  PlayerData player;
  // Fills the backpack save inside grids, so it has to run before that save is dereferenced.
  player.SetupBackpack(Backpack().GridTiles(), grids);
  const auto& save = *grids._BackpackGridTileSave;
  // In the layout list (0, 1) stands before (2, 0), so taking the first LOCKED tile would pick the
  // wrong slot. The rows are compared first: y = 0 wins over y = 1, whatever x is.
  EXPECT_EQ(save._NextTileToUnlockIndex, (Vector2Int{2, 0}));
  // The saved index and the flag on the row must name the same slot.
  EXPECT_TRUE(save.FindRow({2, 0})->_IsNextToUnlock);
  EXPECT_FALSE(save.FindRow({0, 1})->_IsNextToUnlock);
}

TEST(GridBackground, IsThePictureTheWorldLoaderHoldsForTheCurrentWorld) {
  TestEngine t;
  const auto* root = GameData::Instance()->DatabaseReferences;
  ASSERT_NE(root, nullptr);
  // No content is written here, so the configured content must have at least two worlds; at()
  // throws if the second is absent.
  const Grids::WorldGrid* grid = root->WorldsContainer()->Items.at(1)->WorldGrid;
  EXPECT_EQ(grid->BackgroundSprite(), nullptr);
  WorldLoader* loader = WorldLoader::Instance();
  EXPECT_EQ(grid->BackgroundSprite(), nullptr);  // nothing loaded yet
  loader->LoadWorld(root->WorldsContainer()->Items.at(1), root);
  // Loading is spread over engine steps, so the test has to keep stepping until the world and its
  // assets are both ready.
  ASSERT_TRUE(t.StepUntil([&] { return loader->worldLoaded() && AssetLoader::Instance()->allAssetsLoaded(); }, 20));
  ASSERT_NE(loader->worldGridBackgroundSprite, nullptr);
  EXPECT_EQ(grid->BackgroundSprite(), loader->worldGridBackgroundSprite);
  // Any layout answers with the current world's picture, the backpack's too.
  EXPECT_EQ(root->BackpackGrid()->BackgroundSprite(), loader->worldGridBackgroundSprite);
  engine::Object::Destroy(loader->gameObject());
  t.Step();
  // With the loader gone, the grid must answer null and not hand out the old picture.
  EXPECT_EQ(grid->BackgroundSprite(), nullptr);
}
