/*
 * Rows are written, the world grid is loaded from them, and its tiles, rows and hint are then
 * examined directly, with no finger input. The tests cover how tiles are placed, how saved states
 * become live items, how an empty tile is found, how the rows are written back and how room is
 * made. They rely on the 5 by 4 layout and on row order, in which x runs fastest, since several
 * results depend on which tile comes first.
 */
#include "board/grids/WorldMergingGridController.h"

#include <gtest/gtest.h>

#include "tests/board/grids/WorldGridFixture.h"

using namespace boardtest;
using Grids::WorldTileManager;

namespace {

class WorldGrid : public WorldGridFixture {};

}  // namespace

TEST_F(WorldGrid, TilesAreLaidOutRowByRowSharingTheContainer) {
  Load();
  const auto tiles = world->GetAllTiles();
  ASSERT_EQ(tiles.size(), 20u);
  EXPECT_EQ(tiles[0]->TileIndex(), (Vector2Int{0, 0}));
  EXPECT_EQ(tiles[1]->TileIndex(), (Vector2Int{1, 0}));
  // Each row has five tiles, so index 5 is the first tile of the second row.
  EXPECT_EQ(tiles[5]->TileIndex(), (Vector2Int{0, 1}));
  EXPECT_EQ(tiles[0]->gameObject()->name(), "TileTemplate[0, 0]");
  EXPECT_EQ(W(0, 0)->RectTransform()->sizeDelta(), (engine::Vec2{100, 100}));
  // The container is 500 by 400 with its origin in the middle, so the first centre lies at -250 +
  // 50 = -200 and 200 - 50 = 150. Rows run downwards while y grows upwards.
  EXPECT_EQ(W(0, 0)->RectTransform()->anchoredPosition(), (engine::Vec2{-200, 150}));
  EXPECT_EQ(W(4, 3)->RectTransform()->anchoredPosition(), (engine::Vec2{200, -150}));
}

TEST_F(WorldGrid, LoadingPutsSavedItemsUnderTheirTilesStates) {
  Put(0, 0, "seed1");
  Put(1, 1, "seed2", WorldGridTileState::HALF_LOCKED);
  Put(2, 1, "chest", WorldGridTileState::LOCKED);
  // This saved state does not bring its item back: the tile is expected to load empty. A duplicate
  // is restored from an ITEM row with the duplicate flag, as in the next row.
  Put(3, 0, "seed1", WorldGridTileState::DUPLICATE);
  auto dup = Put(4, 0, "seed3");
  dup->_IsDuplicate = true;
  // Of the 150 seconds a duplicate lives, 100 have passed, which leaves the 50 checked at the end.
  dup->_DateOfCreation = (rig.clock->GetActualTime() - engine::TimeSpan::FromSeconds(100)).ToFileTimeUtc();
  Load();
  struct Expect {
    Vector2Int at;
    WorldGridTileState state;
    const char* item;
  };
  for (const Expect& e : {Expect{{0, 0}, WorldGridTileState::ITEM, "seed1"},
                          Expect{{1, 1}, WorldGridTileState::HALF_LOCKED, "seed2"},
                          Expect{{2, 1}, WorldGridTileState::LOCKED, "chest"},
                          Expect{{3, 0}, WorldGridTileState::EMPTY, nullptr},
                          Expect{{4, 0}, WorldGridTileState::ITEM, "seed3"}}) {
    SCOPED_TRACE(ItemManager::IndexText(e.at));
    EXPECT_EQ(W(e.at.x, e.at.y)->TileState(), e.state);
    EXPECT_EQ(ItemOn(e.at.x, e.at.y), e.item ? I(e.item) : nullptr);
  }
  EXPECT_TRUE(W(1, 1)->worldVisuals()->_ForegroundTileImage->gameObject()->activeSelf());
  EXPECT_NEAR(ItemAt(4, 0)->GetDuplicateLeftExistTime(), 50, 0.1);
}

TEST_F(WorldGrid, TheFirstEmptyTileIsFoundInRowOrder) {
  for (int y = 0; y < kLayoutHeight; ++y)
    for (int x = 0; x < kLayoutWidth; ++x) Put(x, y, "seed1");
  Put(4, 0, nullptr, WorldGridTileState::EMPTY);
  Put(0, 1, nullptr, WorldGridTileState::EMPTY);
  Load();
  EXPECT_TRUE(world->IsEmptySpaceOnGrid());
  // The choice is not random: the first empty tile in row order is returned, so (4, 0) comes
  // before (0, 1).
  EXPECT_EQ(world->GetRandomEmptyTile(), W(4, 0));
  world->GetRandomEmptyTile()->AttachItem(NewItem("seed2"), false, false);
  EXPECT_EQ(world->GetRandomEmptyTile(), W(0, 1));
  W(0, 1)->AttachItem(NewItem("seed2"), false, false);
  EXPECT_FALSE(world->IsEmptySpaceOnGrid());
  EXPECT_EQ(world->GetRandomEmptyTile(), nullptr);
  // Columns run from 0 to 4, so an index past the edge gives null.
  EXPECT_EQ(world->GetTileByIndex({5, 0}), nullptr);
}

TEST_F(WorldGrid, WritingTheSaveCopiesStatesAndItemsAndEmptiesFreedRows) {
  Put(0, 0, "seed1");
  Put(1, 0, "seed2", WorldGridTileState::HALF_LOCKED);
  Load();
  W(0, 0)->DisattachItem();
  // Freed tiles must clear the item ID as well as the state, or the removed item would still be
  // named in the row.
  world->OnGridChanged();
  EXPECT_EQ(Row(0, 0)->_State, WorldGridTileState::EMPTY);
  EXPECT_EQ(Row(0, 0)->_ItemID, "");
  EXPECT_FALSE(Row(0, 0)->_IsDuplicate);
  EXPECT_EQ(Row(1, 0)->_State, WorldGridTileState::HALF_LOCKED);
  EXPECT_EQ(Row(1, 0)->_ItemID, "seed2");
}

TEST_F(WorldGrid, MakingSpaceClearsTheCheapestItemsFirstWithoutSaving) {
  for (int y = 0; y < kLayoutHeight; ++y)
    for (int x = 0; x < kLayoutWidth; ++x) Put(x, y, "coin");  // worth 5 each
  Put(0, 0, nullptr, WorldGridTileState::EMPTY);
  Put(3, 1, "seed1");  // worth 1
  Put(1, 2, "gem");    // worth 1, later in row order
  Put(2, 0, "seed2");  // worth 1, earliest
  Load();
  // Kept so that the row can be shown to be unchanged after its live item has gone.
  const auto before = Row(2, 0)->_ItemID;
  // One tile is already empty, so a request for three clears two. Three items are worth 1, and of
  // these (2, 0) and (3, 1) come first in row order, so (1, 2) stays.
  world->MakeSpaceOnGrid(3);
  t.Step();
  EXPECT_EQ(ItemAt(2, 0), nullptr);
  EXPECT_EQ(ItemAt(3, 1), nullptr);
  EXPECT_NE(ItemAt(1, 2), nullptr);
  EXPECT_EQ(Row(2, 0)->_ItemID, before) << "the caller saves";
}

TEST_F(WorldGrid, UnlockingADuplicateMakesItAPlainItemAndRefusesOtherTiles) {
  Put(0, 0, "seed1")->_IsDuplicate = true;
  Row(0, 0)->_DateOfCreation = rig.clock->GetActualTime().ToFileTimeUtc();
  Put(1, 0, "seed1");
  Load();
  // A plain item is refused with an error in the log, and the call leaves the grid usable for the
  // next one.
  world->UnlockDuplicate(W(1, 0));
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Error, "Problem with unlocking duplicate. Tile is not ITEM type or attached item null/not duplicate"));
  world->UnlockDuplicate(W(0, 0));
  EXPECT_FALSE(ItemAt(0, 0)->IsDuplicate());
  // The row changes with the live item, without a separate call to write the grid.
  EXPECT_FALSE(Row(0, 0)->_IsDuplicate);
}

TEST_F(WorldGrid, TheIdleHintShakesTheFirstMergeablePairUntilOneOfThemGoes) {
  Put(1, 0, "seed1");
  Put(3, 2, "seed1");
  // This pair comes first in row order but has no further stage, so the hint has to pass over it
  // and choose the two seed1 items.
  Put(0, 0, "seed3");
  Put(4, 3, "seed3");  // fully merged: no pair
  Load();
  auto* hint = world->worldMergingGridVisuals.get();
  // The two waits bracket the delay: no hint after 4.9 seconds, a hint after 5.1.
  t.RunFor(4.9);
  EXPECT_FALSE(hint->IsMargableItemsShaking);
  t.RunFor(0.2);
  ASSERT_TRUE(hint->IsMargableItemsShaking);
  EXPECT_TRUE(ItemAt(1, 0)->ItemVisuals()->Animator()->GetBool("shake"));
  EXPECT_TRUE(ItemAt(3, 2)->ItemVisuals()->Animator()->GetBool("shake"));
  // Removing one half must also stop the other from shaking, as a lone item has nothing to merge
  // with.
  W(3, 2)->DestroyItem();
  t.Steps(2);
  EXPECT_FALSE(hint->IsMargableItemsShaking);
  EXPECT_FALSE(ItemAt(1, 0)->ItemVisuals()->Animator()->GetBool("shake"));
  // The idle time starts again from zero, so the next hint needs a full wait.
  EXPECT_LT(hint->IdleTime, 0.1f);
}
