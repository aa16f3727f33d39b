// The backpack's grid: items go into the first free slot and come back out onto the first free
// tile of the world grid, every change reaches the grids file, and a rebuild from the rows shows
// exactly what was saved.
#include "tests/board/backpack/BackpackFixture.h"

#include <functional>
#include <optional>

#include "core/GameAction.h"

namespace boardtest {
namespace {

class BackpackGrid : public BackpackFixture {};

TEST_F(BackpackGrid, DroppedItemsFillTheFreeSlotsInRowOrderAndAFullBackpackRefuses) {
  Open();
  ItemManager* coin = NewItem("coin");
  ItemManager* seed = NewItem("seed2");
  ASSERT_TRUE(backpack->StoreItem(coin));
  ASSERT_TRUE(backpack->StoreItem(seed));
  EXPECT_EQ(StoredOn(0, 0), I("coin"));
  EXPECT_EQ(StoredOn(1, 0), I("seed2"));
  EXPECT_EQ(S(0, 0)->TileState(), BackpackGridTileState::ITEM);

  ItemManager* third = NewItem("seed1");
  EXPECT_FALSE(backpack->StoreItem(third)) << "(2, 0) is still locked";
  EXPECT_EQ(third->AttachedTile(), nullptr);

  // Both rows are on disk, by index.
  auto saved = SavedBackpack();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->FindRow({0, 0})->_State, BackpackGridTileState::ITEM);
  EXPECT_EQ(saved->FindRow({0, 0})->_ItemID, "coin");
  EXPECT_EQ(saved->FindRow({1, 0})->_ItemID, "seed2");
  EXPECT_EQ(saved->FindRow({2, 0})->_State, BackpackGridTileState::LOCKED);
}

TEST_F(BackpackGrid, ARebuildShowsTheSavedSlotsAndARowWhoseItemIsGoneLoadsEmpty) {
  BRow(0, 0)._State = BackpackGridTileState::ITEM;
  BRow(0, 0)._ItemID = "retired-item";
  BRow(1, 0)._State = BackpackGridTileState::ITEM;
  BRow(1, 0)._ItemID = "seed3";
  Open();
  EXPECT_EQ(S(0, 0)->TileState(), BackpackGridTileState::EMPTY);
  EXPECT_EQ(S(0, 0)->AttachedItem(), nullptr);
  EXPECT_TRUE(Logged("Item retired-item not found!"));
  EXPECT_EQ(StoredOn(1, 0), I("seed3")) << "a lost item costs only its own slot";
  ASSERT_NE(S(1, 0)->AttachedItem()->ItemVisuals(), nullptr);
  EXPECT_TRUE(S(1, 0)->AttachedItem()->ItemVisuals()->IconImage()->sprite() || !I("seed3")->Icon())
      << "a rebuilt item shows its picture";
  EXPECT_EQ(S(2, 0)->TileState(), BackpackGridTileState::LOCKED);
  EXPECT_TRUE(S(2, 0)->IsNextToUnlock());

  // Opening again rebuilds from the rows, never duplicating what is there.
  panel->Setup();
  t.Step();
  int items = 0;
  for (auto* slot : backpack->Slots()) items += slot->AttachedItem() ? 1 : 0;
  EXPECT_EQ(items, 1);
}

TEST_F(BackpackGrid, ATappedItemGoesToTheFirstFreeWorldTileAndBothGridsAreSaved) {
  for (int y = 0; y < kLayoutHeight; ++y)
    for (int x = 0; x < kLayoutWidth; ++x)
      if (y < 2 || (y == 2 && x < 3)) Put(x, y, "seed1");
  BRow(1, 0)._State = BackpackGridTileState::ITEM;
  BRow(1, 0)._ItemID = "coin";
  Open();
  int taken = 0;
  GameAction::ItemTakedFromBackpack.Add([&] { ++taken; });

  Finger().Tap(*S(1, 0)->gameObject());
  t.Steps(4);
  EXPECT_EQ(S(1, 0)->TileState(), BackpackGridTileState::EMPTY);
  EXPECT_EQ(ItemOn(3, 2), I("coin"));
  EXPECT_EQ(W(3, 2)->TileState(), Grids::WorldGridTileState::ITEM);
  EXPECT_EQ(taken, 1);
  EXPECT_EQ(Row(3, 2)->_ItemID, "coin");
  auto saved = SavedBackpack();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->FindRow({1, 0})->_State, BackpackGridTileState::EMPTY);
  EXPECT_EQ(saved->FindRow({1, 0})->_ItemID, "coin") << "an emptied slot keeps its last id";
  EXPECT_FALSE(S(1, 0)->Selected()) << "the backpack never selects";
}

// Stands in front of the real world grid and reads the grids file as the backpack left it, just
// before the world grid writes it again: what a kill between the two writes would keep.
class WorldGridBehindTheBackpack : public engine::Component, public Grids::IWorldGrid {
 public:
  Grids::WorldMergingGridController* real = nullptr;
  std::function<void()> beforeWorldSave;

  bool IsEmptySpaceOnGrid() const override { return real->IsEmptySpaceOnGrid(); }
  Grids::ITileManager* GetRandomEmptyTile() const override { return real->GetRandomEmptyTile(); }
  Grids::ITileManager* GetTileByIndex(Vector2Int index) const override { return real->GetTileByIndex(index); }
  void OnGridChanged() override {
    if (beforeWorldSave) beforeWorldSave();
    real->OnGridChanged();
  }
  void CopyTilesIntoSave() override { real->CopyTilesIntoSave(); }
  void ForceStopDrag() override { real->ForceStopDrag(); }
  void StopDragOf(ItemManager* item) override { real->StopDragOf(item); }
  const Grids::WorldGrid* Layout() const override { return real->Layout(); }
};

TEST_F(BackpackGrid, ATapsWritesLandTogetherWithTheItemOnItsWorldTileAndNoLongerInItsSlot) {
  Put(0, 0, "seed1");
  BRow(0, 0)._State = BackpackGridTileState::ITEM;
  BRow(0, 0)._ItemID = "coin";
  Open();
  auto* spy = ui->AddComponent<WorldGridBehindTheBackpack>();
  spy->real = world;
  BoardLinks::Current().SetWorldGrid(spy);
  std::optional<GridsSave> midway;
  spy->beforeWorldSave = [&] { midway = testsupport::ReadSavedFile<GridsSave>(t.dataDir() / "gridsData.dat"); };

  ASSERT_TRUE(world->GetRandomEmptyTile());
  const Vector2Int target = world->GetRandomEmptyTile()->TileIndex();

  Finger().Tap(*S(0, 0)->gameObject());
  t.Steps(4);
  ASSERT_EQ(ItemOn(target.x, target.y), I("coin"));
  // Between the backpack's write and the world grid's the file still holds the state before
  // the tap: a kill there loses nothing and doubles nothing.
  if (midway && midway->_BackpackGridTileSave && midway->_BackpackGridTileSave->FindRow({0, 0})) {
    EXPECT_EQ(midway->_BackpackGridTileSave->FindRow({0, 0})->_State, BackpackGridTileState::ITEM);
  }
  const auto saved = testsupport::ReadSavedFile<GridsSave>(t.dataDir() / "gridsData.dat");
  ASSERT_TRUE(saved && saved->_WorldGridTileSave && saved->_BackpackGridTileSave);
  auto worldRow = saved->_WorldGridTileSave->FindRow(target);
  ASSERT_TRUE(worldRow);
  EXPECT_EQ(worldRow->_State, Grids::WorldGridTileState::ITEM) << "the item is on its world tile in the file";
  EXPECT_EQ(worldRow->_ItemID, "coin");
  EXPECT_EQ(saved->_BackpackGridTileSave->FindRow({0, 0})->_State, BackpackGridTileState::EMPTY)
      << "and no longer in its slot";
  EXPECT_EQ(saved->_WorldGridTileSave->FindRow({0, 0})->_ItemID, "seed1") << "the rest of the grid is untouched";
}

TEST_F(BackpackGrid, ATapThatCannotGiveAnItemOnlyLogs) {
  struct Case {
    const char* what;
    Vector2Int slot;
    bool worldFull;
  };
  const Case cases[] = {
      {"an item while the world grid is full", {0, 0}, true},
      {"an empty slot", {1, 0}, false},
      {"a locked slot", {2, 1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int y = 0; y < kLayoutHeight; ++y)
      for (int x = 0; x < kLayoutWidth; ++x) Put(x, y, c.worldFull ? "seed1" : nullptr, c.worldFull ? WorldGridTileState::ITEM : WorldGridTileState::EMPTY);
    BRow(0, 0)._State = BackpackGridTileState::ITEM;
    BRow(0, 0)._ItemID = "coin";
    Open();
    t.log().Clear();
    const auto before = S(c.slot.x, c.slot.y)->TileState();
    Finger().Tap(*S(c.slot.x, c.slot.y)->gameObject());
    t.Steps(4);
    EXPECT_TRUE(Logged("No empty slot on merging grid"));
    EXPECT_EQ(S(c.slot.x, c.slot.y)->TileState(), before);
    EXPECT_EQ(StoredOn(0, 0), I("coin"));
    engine::Object::Destroy(panel->gameObject());
    engine::Object::Destroy(world->gameObject());
    t.Step();
  }
}

TEST_F(BackpackGrid, LockedSlotsAreSoldOneAtATimeRowByRowUntilNoneIsLeft) {
  Open();
  std::vector<std::pair<int, int>> sold;
  std::vector<std::pair<CurrencyType, int>> prices;
  for (int guard = 0; guard < 10; ++guard) {
    const auto sale = backpack->GetAnyLockedSlot();
    if (!sale.found) break;
    sold.emplace_back(sale.slot->TileIndex().x, sale.slot->TileIndex().y);
    prices.emplace_back(sale.currency, sale.price);
    ASSERT_TRUE(backpack->UnlockSlot());
    EXPECT_EQ(sale.slot->TileState(), BackpackGridTileState::EMPTY);
  }
  EXPECT_EQ(sold, (std::vector<std::pair<int, int>>{{2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}));
  EXPECT_EQ(prices[0], std::make_pair(CurrencyType::SOFT, 5));
  EXPECT_EQ(prices[1], std::make_pair(CurrencyType::HARD, 3));
  EXPECT_FALSE(backpack->UnlockSlot()) << "nothing is left on sale";
  EXPECT_TRUE(Logged("No any slots to unlock"));
  auto saved = SavedBackpack();
  ASSERT_TRUE(saved);
  for (const auto& row : saved->_GridTilesForSave) {
    EXPECT_EQ(row->_State, BackpackGridTileState::EMPTY);
    EXPECT_FALSE(row->_IsNextToUnlock);
  }
}

// One locked slot at a time is on sale: when the backpack opens, after every purchase, after a
// rebuild from the rows and in the grids file. A second slot marked for sale would wear a price
// tag that the buy buttons never sell.
TEST_F(BackpackGrid, OnlyOneSlotAtATimeIsOnSaleOnScreenAndInTheFile) {
  Open();
  auto check = [&](std::optional<Vector2Int> onSale, const char* when) {
    SCOPED_TRACE(when);
    for (auto* slot : backpack->Slots()) {
      const Vector2Int at = slot->TileIndex();
      EXPECT_EQ(slot->IsNextToUnlock(), onSale && at == *onSale) << at.x << "," << at.y;
    }
    auto saved = SavedBackpack();
    ASSERT_TRUE(saved);
    for (const auto& row : saved->_GridTilesForSave)
      EXPECT_EQ(row->_IsNextToUnlock, onSale && row->_Index == *onSale) << row->_Index.x << "," << row->_Index.y;
  };
  // A drop writes the grids file, so the file can be read from the start.
  ASSERT_TRUE(backpack->StoreItem(NewItem("coin")));
  check(Vector2Int{2, 0}, "opened");
  panel->Setup();
  t.Step();
  check(Vector2Int{2, 0}, "opened again");
  const std::vector<Vector2Int> order = {{0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
  for (const Vector2Int& next : order) {
    ASSERT_TRUE(backpack->UnlockSlot());
    check(next, "after a purchase");
    panel->Setup();
    t.Step();
    check(next, "opened again");
  }
  ASSERT_TRUE(backpack->UnlockSlot());
  check(std::nullopt, "all bought");
}

}  // namespace
}  // namespace boardtest
