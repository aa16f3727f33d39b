/*
 * Checks how tiles treat the items on them: taps, drags, merges, moves, swaps, destruction and the
 * overlays they show. The tests call the tiles directly, without a grid controller. Remaining
 * chest taps, wand uses and bomb data belong to the tile's save row and not to the item, so a test
 * writes them to the row after Place and reads them back there. A tile lets go of a destroyed item
 * at once, but the object itself disappears only when the engine steps.
 */
#include <gtest/gtest.h>

#include "board/tiles/BackpackTileManager.h"
#include "engine/tween/Tweens.h"
#include "tests/board/support/BoardFixture.h"

using namespace boardtest;
using Grids::BackpackGridTileState;
using Grids::WorldTileManager;

namespace {

class TileRules : public BoardFixture {};

}  // namespace

TEST_F(TileRules, TwoTapsOnACoinWithinTheWindowCollectItOtherwiseNothingHappens) {
  struct Case {
    float gap;
    bool collected;
  };
  // The two gaps lie on either side of the double tap window. Times ten they also give the
  // columns, 3 and 5, so the rounds do not share a tile.
  for (Case c : {Case{0.3f, true}, Case{0.5f, false}}) {
    SCOPED_TRACE(c.gap);
    paid.clear();
    WorldTileManager* tile = Tile(static_cast<int>(c.gap * 10), 0);
    ItemManager* coin = Place("coin", tile);
    engine::Ref<ItemManager> coinRef(coin);
    // The first tap pays nothing and returns false; it only opens the window for the second.
    EXPECT_FALSE(tile->OnClicked());
    t.RunFor(c.gap);
    EXPECT_EQ(tile->OnClicked(), c.collected);
    t.Step();
    if (c.collected) {
      ASSERT_EQ(paid.size(), 1u);
      // The amount is the coin's own _CurrencyToGive from the sample content.
      EXPECT_EQ(paid[0], std::make_tuple(CurrencyType::SOFT, 5));
      EXPECT_EQ(tile->TileState(), WorldGridTileState::EMPTY);
      EXPECT_EQ(tile->AttachedItem(), nullptr);
      EXPECT_FALSE(coinRef);
    } else {
      EXPECT_TRUE(paid.empty());
      EXPECT_EQ(tile->AttachedItem(), coin);
    }
  }
}

TEST_F(TileRules, AChestTapPulsesThePictureOnceAndTheLastTapConsumesTheChestWithoutAPulse) {
  Tile(1, 0);  // a free tile for the drops
  WorldTileManager* tile = Tile(0, 0);
  ItemManager* chest = Place("chest", tile);
  engine::Ref<ItemManager> chestRef(chest);
  // Place leaves the count alone, so it is set here. Two taps take it from 2 to 1 to 0, and the
  // second one uses the chest up.
  Row(0, 0)->_Chest_LeftCountToClick = 2;
  int drops = 0, fromChest = 0;
  // The listener only counts and places nothing, so the tile at (1, 0) stays free and the second
  // tap finds room as well.
  GameAction::ChestShouldDropItem.Add([&](const Item* item, engine::RectTransform*) {
    EXPECT_EQ(item, I("chest"));
    ++drops;
  });
  GameAction::ItemDropedFromChest.Add([&] { ++fromChest; });

  EXPECT_TRUE(tile->OnClicked());
  EXPECT_TRUE(tile->_duringAnim);
  // A tap while the picture pulses still uses the chest but starts no second pulse.
  t.Step();
  EXPECT_TRUE(tile->OnClicked());
  EXPECT_EQ(drops, 2);
  EXPECT_EQ(fromChest, 2);
  EXPECT_EQ(Row(0, 0)->_Chest_LeftCountToClick, 0);
  EXPECT_EQ(tile->AttachedItem(), nullptr);
  // The chest is already off its tile and marked, but no step has passed since the tap, so the
  // pointer can still be read. Its Ref is checked after the run below.
  EXPECT_TRUE(chest->IsGonnaBeDestroyed);
  EXPECT_EQ(Row(0, 0)->_State, WorldGridTileState::EMPTY);
  t.RunFor(0.5);
  EXPECT_FALSE(tile->_duringAnim);
  EXPECT_FALSE(chestRef);
  // The chest is reported once per tap, not once per chest: two taps give two entries.
  EXPECT_EQ(collected, (std::vector<const Item*>{I("chest"), I("chest")}));

  // The tap that empties a chest plays no pulse.
  WorldTileManager* other = Tile(2, 0);
  Place("chest", other);
  // With a count of 1 the very first tap is also the last.
  Row(2, 0)->_Chest_LeftCountToClick = 1;
  EXPECT_TRUE(other->OnClicked());
  EXPECT_FALSE(other->_duringAnim);
  EXPECT_EQ(drops, 3);
}

TEST_F(TileRules, AChestOnAFullGridIgnoresTheTap) {
  WorldTileManager* tile = Tile(0, 0);
  Place("chest", tile);
  Row(0, 0)->_Chest_LeftCountToClick = 2;
  int drops = 0;
  GameAction::ChestShouldDropItem.Add([&](const Item*, engine::RectTransform*) { ++drops; });
  // The chest's own tile is the only one on the grid, so a drop has nowhere to go. The tap is
  // refused and the count stays at 2.
  EXPECT_FALSE(tile->OnClicked());
  EXPECT_EQ(drops, 0);
  EXPECT_EQ(Row(0, 0)->_Chest_LeftCountToClick, 2);
}

TEST_F(TileRules, AWandCarriesItsUsesOnAMoveAndSwapsThemWithAPlainItem) {
  WorldTileManager* a = Tile(0, 0);
  WorldTileManager* b = Tile(1, 0);
  WorldTileManager* c = Tile(2, 0);
  ItemManager* wand = Place("wand", a);
  Row(0, 0)->_Wand_LeftCountUse = 2;
  Row(0, 0)->_IsOnWandCooldown = true;
  Row(0, 0)->_WandCooldownStartedTime = "started";

  // Detaching and attaching together carry the uses, the cooldown flag and the start time from the
  // row at (0, 0) to the row at (1, 0).
  b->AttachItem(a->DisattachItem(), false, false);
  EXPECT_EQ(b->AttachedItem(), wand);
  EXPECT_EQ(Row(1, 0)->_Wand_LeftCountUse, 2);
  EXPECT_TRUE(Row(1, 0)->_IsOnWandCooldown);
  EXPECT_EQ(Row(1, 0)->_WandCooldownStartedTime, "started");

  ItemManager* seed = Place("seed1", c);
  // A known 0 in the seed's row makes the exchange visible: after the swap the 2 stands at (2, 0)
  // and the 0 at (1, 0).
  Row(2, 0)->_Wand_LeftCountUse = 0;
  b->SwapItems(b, c);
  EXPECT_EQ(c->AttachedItem(), wand);
  EXPECT_EQ(b->AttachedItem(), seed);
  EXPECT_EQ(Row(2, 0)->_Wand_LeftCountUse, 2);
  EXPECT_EQ(Row(2, 0)->_WandCooldownStartedTime, "started");
  EXPECT_EQ(Row(1, 0)->_Wand_LeftCountUse, 0);
  EXPECT_FALSE(Row(1, 0)->_IsOnWandCooldown);
  // The items' links back to their tiles have to change with the swap, not just the tiles' links
  // to the items.
  EXPECT_EQ(wand->AttachedTile(), c);
  EXPECT_EQ(seed->AttachedTile(), b);

  // A plain item moved onto a tile clears what a wand or chest left in its row.
  Row(0, 0)->_Chest_LeftCountToClick = 4;
  a->AttachItem(b->DisattachItem(), false, false);
  EXPECT_EQ(Row(0, 0)->_Chest_LeftCountToClick, 0);
  EXPECT_EQ(Row(0, 0)->_Wand_LeftCountUse, 0);
}

TEST_F(TileRules, ABackpackSlotLeavesTheWorldRowOfTheSameIndexAlone) {
  Tile(0, 0);
  Row(0, 0)->_Chest_LeftCountToClick = 3;
  Row(0, 0)->_Wand_LeftCountUse = 2;
  auto* slot = engine::Instantiate(Grids::TileAndItemTemplates::kBackpackTile, board->transform())
                   ->GetComponent<Grids::BackpackTileManager>();
  // The slot gets the same index as the world tile on purpose: a lookup by index alone would find
  // the world tile's row and wipe its 3 and 2.
  slot->_TileIndex = {0, 0};
  ItemManager* coin = NewItem("coin");
  slot->AttachItem(coin, false, false);
  EXPECT_EQ(slot->TileState(), BackpackGridTileState::ITEM);
  EXPECT_EQ(slot->AttachedItem(), coin);
  EXPECT_EQ(Row(0, 0)->_Chest_LeftCountToClick, 3);
  EXPECT_EQ(Row(0, 0)->_Wand_LeftCountUse, 2);
  EXPECT_TRUE(slot->OnClicked());
  EXPECT_TRUE(t.log().Contains("Backpack tile clicked"));
  // A backpack slot throws on these two questions instead of answering them, so code that handles
  // both kinds of tile must not ask them of a slot.
  EXPECT_THROW(slot->CanDestroyItem(), std::logic_error);
  EXPECT_THROW(slot->CanAttachItemToTile(), std::logic_error);
}

TEST_F(TileRules, MergeRulesByKindOfItem) {
  struct Case {
    const char* onTile;
    const char* dropped;
    bool merges;
  };
  // Equal items merge only if a next item exists, which lets seed1 and seed2 through and stops
  // seed3 and the coin. The bag shows that a next item is not enough by itself, as it names bag2
  // and still refuses.
  const Case cases[] = {
      {"seed1", "seed1", true},  {"seed2", "seed2", true}, {"seed3", "seed3", false},  // the chain's end
      {"seed1", "seed2", false}, {"bag", "bag", false},    {"coin", "coin", false},  // a coin without a next item
  };
  int x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.onTile) + " <- " + c.dropped);
    WorldTileManager* tile = Tile(x++, 0);
    Place(c.onTile, tile);
    // The dropped item is created loose on the board and never attached; the tile is only asked.
    EXPECT_EQ(tile->CanMergeItems(NewItem(c.dropped)), c.merges);
  }
}

TEST_F(TileRules, ABombMergesOnlyWithItsRequiredItemAndRefusesWithoutASaveRow) {
  WorldTileManager* tile = Tile(0, 0);
  Place("bomb", tile);
  Row(0, 0)->_Bomb_HasBomb = true;
  // The partner a bomb accepts comes from this row and not from the bomb's content entry, which
  // names none.
  Row(0, 0)->_Bomb_RequiredItem = I("seed2");
  EXPECT_TRUE(tile->CanMergeItems(NewItem("seed2")));
  EXPECT_FALSE(tile->CanMergeItems(NewItem("seed1")));
  // While the bomb is set in the row, its tile does not let the item be dragged away.
  EXPECT_FALSE(tile->CanTakeItemFromTile());

  // Without the row the required item is unknown, so even seed2, accepted a moment ago, is refused
  // and an error is logged.
  Rows().clear();
  EXPECT_FALSE(tile->CanMergeItems(NewItem("seed2")));
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Error, "Could not find save tile for bomb on [(0, 0)]"));
}

TEST_F(TileRules, DestroyingABombClearsItsRowAndOnlyItemTilesDestroy) {
  WorldTileManager* tile = Tile(0, 0);
  engine::Ref<ItemManager> bomb(Place("bomb", tile));
  Row(0, 0)->_Bomb_HasBomb = true;
  Row(0, 0)->_Bomb_RequiredItem = I("seed2");
  // The bomb's row data and the tile state are reset within the call. The item object needs one
  // more step to go.
  EXPECT_TRUE(tile->DestroyItem());
  EXPECT_FALSE(Row(0, 0)->_Bomb_HasBomb);
  EXPECT_EQ(Row(0, 0)->_Bomb_RequiredItem, nullptr);
  EXPECT_EQ(tile->TileState(), WorldGridTileState::EMPTY);
  t.Step();
  EXPECT_FALSE(bomb);
  EXPECT_FALSE(tile->DestroyItem());  // nothing left to destroy
}

TEST_F(TileRules, ATileRefusesADragWhileItsItemFliesInAndTakesInputAgainAfterwards) {
  WorldTileManager* tile = Tile(0, 0);
  ItemManager* seed = NewItem("seed1");
  // The first flag makes the item fly to the tile, where the other tests pass false. The tile is
  // blocked from this call until the item lands.
  tile->AttachItem(seed, true, false);
  EXPECT_TRUE(tile->IsBlocked());
  EXPECT_FALSE(tile->CanTakeItemFromTile());
  ASSERT_TRUE(t.StepUntil([&] { return !tile->IsBlocked(); }, 600));
  EXPECT_TRUE(tile->CanTakeItemFromTile());
  // The tile's end callback is gone after landing, so a later move of the same item cannot run it
  // again.
  EXPECT_FALSE(seed->ItemVisuals()->OnCompleteMoveAnimation());
  EXPECT_EQ(grid->gridChanged, 1);
}

TEST_F(TileRules, SelectableAndTakableByState) {
  struct Case {
    WorldGridTileState state;
    bool selectable;
    bool takable;
  };
  // HALF_LOCKED is the case where the two answers differ: such an item can be selected but not
  // dragged.
  const Case cases[] = {{WorldGridTileState::EMPTY, false, false},
                        {WorldGridTileState::ITEM, true, true},
                        {WorldGridTileState::HALF_LOCKED, true, false},
                        {WorldGridTileState::LOCKED, false, false},
                        {WorldGridTileState::DUPLICATE, false, false}};
  int x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    WorldTileManager* tile = Tile(x++, 0);
    Place("seed1", tile);
    // The state is set after Place because Place itself puts the tile in the ITEM state.
    tile->TileState(c.state);
    EXPECT_EQ(tile->CanBeSelected(), c.selectable);
    EXPECT_EQ(tile->CanTakeItemFromTile(), c.takable);
  }
}

TEST_F(TileRules, TheLockOverlayShowsOnlyOnLockedStates) {
  // The numeric value of the state serves as the column, which gives each state a tile of its own.
  for (auto [state, shown] : {std::pair{WorldGridTileState::LOCKED, true}, std::pair{WorldGridTileState::HALF_LOCKED, true},
                              std::pair{WorldGridTileState::ITEM, false}, std::pair{WorldGridTileState::EMPTY, false}}) {
    WorldTileManager* tile = Tile(static_cast<int>(state), 1, state);
    tile->SetTileStateIcon();
    EXPECT_EQ(tile->worldVisuals()->_ForegroundTileImage->gameObject()->activeSelf(), shown) << static_cast<int>(state);
  }
  // Ready to pick shows the highlight layer.
  WorldTileManager* tile = Tile(0, 2);
  Place("seed1", tile);
  tile->SetReadyToPick(true);
  EXPECT_TRUE(tile->worldVisuals()->_SecondBackgroundTileImage->gameObject()->activeSelf());
  // Grabbing the tile switches the highlight off without a separate SetReadyToPick(false).
  tile->OnTileGrabbed();
  EXPECT_FALSE(tile->worldVisuals()->_SecondBackgroundTileImage->gameObject()->activeSelf());
}
