/*
 * Items are placed on live tiles without the full world grid, and time is then run forward to
 * watch them expire, explode, cool down or be used. Results are read from the item, its tile, its
 * saved row and the calls recorded by the fixture's grid. Expiry happens in stages: an item is
 * first marked as about to be destroyed and its object goes a little later, so the tests hold a
 * reference that turns false. Bombs and wands also depend on the clock and on their rows, so those
 * tests prepare both before time moves.
 */
#include "board/items/ItemManager.h"

#include <gtest/gtest.h>

#include "core/time/DateTimeHelper.h"
#include "tests/board/support/BoardFixture.h"

using namespace boardtest;
using Grids::WorldTileManager;

namespace {

class LiveItems : public BoardFixture {};

}  // namespace

TEST_F(LiveItems, ADuplicateLoadedWithFiftySecondsLeftExpiresFiftySecondsLaterOnce) {
  WorldTileManager* tile = Tile(0, 0);
  engine::Ref<ItemManager> dup(Place("seed1", tile, true, 50));
  EXPECT_NEAR(dup->GetDuplicateLeftExistTime(), 50, 1e-4);
  // An item that is not a duplicate reports -1, which cannot be mistaken for a time left of zero.
  EXPECT_NEAR(Place("seed1", Tile(1, 0))->GetDuplicateLeftExistTime(), -1, 1e-6);
  int elapsed = 0;
  float lastLeft = 0;
  GameAction::DuplicateTimeElapased.Add([&](ItemManager* who) {
    EXPECT_EQ(who, dup.get());
    ++elapsed;
  });
  GameAction::DuplicateTimeLeft.Add([&](float left, ItemManager*) { lastLeft = left; });
  t.RunFor(49.5, 0.05f);
  EXPECT_EQ(elapsed, 0);
  // After 49.5 of 50 seconds about 0.5 is left. The tolerance is a little more than one step of
  // 0.05.
  EXPECT_NEAR(lastLeft, 0.5f, 0.06f);
  t.RunFor(0.6, 0.05f);
  EXPECT_EQ(elapsed, 1);
  // At 50.1 seconds the time has run out but the object still exists. It goes during the next 0.4
  // seconds, and the event must not be raised a second time then.
  EXPECT_TRUE(dup);
  // An expiring item asks the grid to end any drag of it, so that the player is not left holding
  // something destroyed.
  EXPECT_EQ(grid->stoppedDragsOf, std::vector<ItemManager*>{dup.get()});
  t.RunFor(0.4, 0.05f);
  EXPECT_EQ(elapsed, 1);
  EXPECT_FALSE(dup);
  EXPECT_EQ(tile->AttachedItem(), nullptr);
  EXPECT_EQ(tile->TileState(), WorldGridTileState::EMPTY);
  EXPECT_EQ(grid->gridChanged, 1);
}

TEST_F(LiveItems, AnExpiringDuplicateLeavesAnItemThatTookItsTileAlone) {
  WorldTileManager* tile = Tile(0, 0);
  // The second tile has to exist before the duplicate can be moved onto it.
  Tile(1, 0);
  engine::Ref<ItemManager> dup(Place("seed1", tile, true, 0.05f));
  t.Step(0.1f);  // expiry starts
  ASSERT_TRUE(dup->IsGonnaBeDestroyed);
  // The dying duplicate is moved away and another item takes its tile. Clearing the tile it
  // started on, without checking what is there now, would remove the wrong item.
  At(1, 0)->AttachItem(tile->DisattachItem(), false, false);
  ItemManager* other = Place("seed2", tile);
  t.RunFor(0.5, 0.05f);
  EXPECT_FALSE(dup);
  EXPECT_EQ(tile->AttachedItem(), other);
}

TEST_F(LiveItems, ABombFuseWaitsForValidTimeWithOneWaitingStepAndCatchesUp) {
  ValidTime();
  WorldTileManager* tile = Tile(0, 0);
  ItemManager* bomb = Place("bomb", tile);
  t.Steps(12);
  EXPECT_NEAR(bomb->GetBombTimeLeft().TotalSeconds(), 1.0 - 12 * testsupport::TestEngine::kStep, 1e-4);

  // Without a network the time no longer counts as valid, so the fuse must hold at its value after
  // 12 steps.
  t->app.internetReachability = engine::NetworkReachability::NotReachable;
  const std::size_t routines = t->routineCount();
  t.Steps(24);
  EXPECT_NEAR(bomb->GetBombTimeLeft().TotalSeconds(), 1.0 - 12 * testsupport::TestEngine::kStep, 1e-4);
  // Waiting 24 steps may add one routine in total. Starting a new one in each step would show here
  // as a growing count.
  EXPECT_LE(t->routineCount(), routines + 1);

  t->app.internetReachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
  t.Step();
  // The steps spent waiting count once time is valid again: 12 + 24 + 1 = 37 steps are taken off
  // the one second fuse.
  EXPECT_NEAR(bomb->GetBombTimeLeft().TotalSeconds(), 1.0 - 37 * testsupport::TestEngine::kStep, 1e-4);
}

TEST_F(LiveItems, SettingUpABombAgainRestartsItsFuse) {
  ValidTime();
  ItemManager* bomb = Place("bomb", Tile(0, 0));
  t.RunFor(0.5);
  EXPECT_LT(bomb->GetBombTimeLeft().TotalSeconds(), 0.55);
  // Setting up the same item again must give a full second, not continue the half that is left.
  bomb->SetupItem(I("bomb"), false, false, 0);
  EXPECT_NEAR(bomb->GetBombTimeLeft().TotalSeconds(), 1.0, 1e-6);
}

TEST_F(LiveItems, ABombClearsItsFourRaysUpToALockedTileOrTheEdge) {
  ValidTime();
  Tiles(5, 5);
  // The half-locked tile stands directly to the right of the bomb at (2, 2). It stops that ray at
  // once, which is why the item behind it at (4, 2) survives.
  At(3, 2)->TileState(WorldGridTileState::HALF_LOCKED);
  Row(3, 2)->_State = WorldGridTileState::HALF_LOCKED;
  std::map<std::pair<int, int>, engine::Ref<ItemManager>> items;
  for (auto [x, y] : {std::pair{2, 0}, {2, 1}, {2, 3}, {2, 4}, {0, 2}, {1, 2}, {4, 2}, {0, 0}, {3, 3}})
    items[{x, y}] = Place("seed1", At(x, y));
  engine::Ref<ItemManager> bomb(Place("bomb", At(2, 2)));
  Row(2, 2)->_Bomb_HasBomb = true;

  // Shown range: every tile of the rays, empty ones too, never beyond the half-locked one.
  auto range = bomb->GetBombAffectedTiles();
  std::vector<std::pair<int, int>> shown;
  for (auto* tile : range) shown.emplace_back(tile->TileIndex().x, tile->TileIndex().y);
  // Each ray is listed from the bomb outwards: rising y, then falling x, then falling y. The ray
  // to the right adds nothing, since its first tile blocks it.
  EXPECT_EQ(shown, (std::vector<std::pair<int, int>>{{2, 3}, {2, 4}, {1, 2}, {0, 2}, {2, 1}, {2, 0}}));

  ASSERT_TRUE(t.StepUntil([&] { return bomb->IsGonnaBeDestroyed; }, 200));
  EXPECT_TRUE(t.log().Contains("EXPLODE (2, 2)"));
  // The explosion ends whatever drag is going on, once for the whole blast and not once for each
  // tile.
  EXPECT_EQ(grid->forceStops, 1);
  t.RunFor(0.4);
  EXPECT_FALSE(bomb);
  for (auto [x, y] : {std::pair{2, 0}, {2, 1}, {2, 3}, {2, 4}, {0, 2}, {1, 2}}) {
    EXPECT_FALSE((items[{x, y}])) << x << "," << y;
    EXPECT_EQ(Row(x, y)->_State, WorldGridTileState::EMPTY);
  }
  // (4, 2) is shielded by the half-locked tile, and the other two lie diagonally from the bomb,
  // off its rays.
  for (auto [x, y] : {std::pair{4, 2}, {0, 0}, {3, 3}}) EXPECT_TRUE((items[{x, y}])) << x << "," << y;
  EXPECT_FALSE(Row(2, 2)->_Bomb_HasBomb);
  EXPECT_EQ(Row(2, 2)->_State, WorldGridTileState::EMPTY);
}

TEST_F(LiveItems, ABombReplacedByAnotherItemIsDisabled) {
  Tiles(2, 1);
  ItemManager* bomb = Place("bomb", At(0, 0));
  Row(0, 0)->_Bomb_HasBomb = true;
  Row(0, 0)->_Bomb_RequiredItem = I("seed1");
  // The threat effect is switched on first, so that the replacement has something to turn off.
  At(0, 0)->ToggleAllBombRange(true);
  EXPECT_TRUE(At(1, 0)->worldVisuals()->_bombThreatFx->isPlaying());
  // Replacing the bomb's item has to clear the row's bomb fields and the effect on the neighbour
  // too, or a harmless item would still be shown and saved as a threat.
  bomb->SetupItem(I("seed2"), false, false, 0);
  EXPECT_FALSE(Row(0, 0)->_Bomb_HasBomb);
  EXPECT_EQ(Row(0, 0)->_Bomb_RequiredItem, nullptr);
  EXPECT_FALSE(At(1, 0)->worldVisuals()->_bombThreatFx->isPlaying());
  EXPECT_FALSE(At(0, 0)->worldVisuals()->_bombThreatFx->isPlaying());
}

TEST_F(LiveItems, AWandWithUsesLeftGoesOnCooldownAndItsLastUseConsumesIt) {
  auto rig = ValidTime();
  Tiles(3, 1);
  ItemManager* wand = Place("wand", At(0, 0));
  engine::Ref<ItemManager> wandRef(wand);
  Row(0, 0)->_Wand_LeftCountUse = 2;
  ItemManager* target = Place("seed1", At(1, 0));

  // Using the wand spends a use and starts its cooldown. The target is upgraded by a separate call
  // on the target itself.
  EXPECT_TRUE(wand->OnItemUsed());
  target->UpgradeItemByWand();
  EXPECT_EQ(target->Item(), I("seed2"));
  EXPECT_EQ(collected, std::vector<const Item*>{I("seed2")});
  EXPECT_EQ(Row(0, 0)->_Wand_LeftCountUse, 1);
  EXPECT_TRUE(wand->IsOnWandCooldown());
  EXPECT_NEAR((rig.clock->GetActualTime() - DateTimeHelper::DateTimeParse(Row(0, 0)->_WandCooldownStartedTime)).TotalSeconds(), 0, 1);
  EXPECT_NEAR(wand->GetWandTimeLeft().TotalSeconds(), 60, 1);
  // The cooldown clock is checked after a step, which gives the item's visuals a chance to update.
  t.Step();
  EXPECT_TRUE(wand->ItemVisuals()->_CooldownClock->activeSelf());

  // The cooldown ends by game time and reaches the row in memory.
  t.RunFor(61, 0.5f);
  EXPECT_FALSE(wand->IsOnWandCooldown());

  std::vector<ItemManager*> selections;
  GameAction::SelectionChangedOnWorldMergingGrid.Add([&](ItemManager* item) { selections.push_back(item); });
  EXPECT_TRUE(wand->OnItemUsed());
  // The last use reports a selection of null, so listeners do not keep pointing at a wand that is
  // going away.
  EXPECT_EQ(selections, std::vector<ItemManager*>{nullptr});
  // Tile and row are emptied at once, while the object itself is destroyed a little later.
  EXPECT_EQ(At(0, 0)->AttachedItem(), nullptr);
  EXPECT_EQ(Row(0, 0)->_State, WorldGridTileState::EMPTY);
  t.RunFor(0.4);
  EXPECT_FALSE(wandRef);
}

TEST_F(LiveItems, AWandCooldownStartedAheadOfTheClockEndsWithinItsLength) {
  auto rig = ValidTime();
  Tiles(2, 1);
  ItemManager* wand = Place("wand", At(0, 0));
  Row(0, 0)->_Wand_LeftCountUse = 2;
  Row(0, 0)->_IsOnWandCooldown = true;
  // The saved start lies 64 years ahead, as after a clock was set back. Taken literally, the wand
  // would stay blocked for those years, so the time left is capped at the 60 second cooldown.
  Row(0, 0)->_WandCooldownStartedTime = DateTimeHelper::DateTimeToText(rig.clock->GetActualTime().AddYears(64));
  EXPECT_NEAR(wand->GetWandTimeLeft().TotalSeconds(), 60, 1) << "never more than the whole cooldown";
  t.RunFor(61, 0.5f);
  EXPECT_FALSE(wand->IsOnWandCooldown());
}

TEST_F(LiveItems, UsingItemsByKind) {
  Tiles(4, 1);
  int hammers = 0;
  BoardLinks::Current().addHalloweenCurrency = [&] { ++hammers; };
  EXPECT_TRUE(Place("coin", At(0, 0))->OnItemUsed());
  EXPECT_TRUE(Place("gem", At(1, 0))->OnItemUsed());
  // A coin pays 5 of the soft currency and a gem 1 of the hard one, in the order they were used.
  EXPECT_EQ(paid, (std::vector<std::tuple<CurrencyType, int>>{{CurrencyType::SOFT, 5}, {CurrencyType::HARD, 1}}));
  EXPECT_TRUE(Place("hammer", At(2, 0))->OnItemUsed());
  EXPECT_EQ(hammers, 1);
  // These kinds have no use of their own, so the call reports false. Each is placed on the same
  // tile in turn.
  for (const char* id : {"seed1", "bag", "bomb"}) EXPECT_FALSE(Place(id, At(3, 0))->OnItemUsed()) << id;
}

TEST_F(LiveItems, ReadyToPickNeedsTheSameLiveNonDuplicateItem) {
  Tiles(3, 1);
  ItemManager* plain = Place("seed1", At(0, 0));
  ItemManager* dup = Place("seed1", At(1, 0), true, 100);
  ItemManager* gone = Place("seed1", At(2, 0));
  // Marking the item as destroyed takes it off its tile at once, as the null check below shows.
  gone->SetDestroyed();
  EXPECT_TRUE(plain->CanBeSetAsReadyToPick(I("seed1")));
  EXPECT_FALSE(plain->CanBeSetAsReadyToPick(I("seed2")));
  EXPECT_FALSE(dup->CanBeSetAsReadyToPick(I("seed1")));
  EXPECT_FALSE(gone->CanBeSetAsReadyToPick(I("seed1")));
  EXPECT_EQ(At(2, 0)->AttachedItem(), nullptr);

  // Unlocking removes the one thing that ruled this item out, so the same question now gets a yes.
  dup->UnlockDuplicate();
  EXPECT_FALSE(dup->IsDuplicate());
  EXPECT_FALSE(dup->ItemVisuals()->_DuplicateRect->gameObject()->activeSelf());
  EXPECT_TRUE(dup->CanBeSetAsReadyToPick(I("seed1")));
}

TEST_F(LiveItems, MissingRowsAreReportedNotFatal) {
  ValidTime();
  Tiles(3, 1);
  ItemManager* chest = Place("chest", At(0, 0));
  ItemManager* bomb = Place("bomb", At(1, 0));
  // The rows vanish under live items, so each lookup by tile index now fails.
  Rows().clear();
  EXPECT_FALSE(chest->OnItemUsed());
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Error, "Chest not found in grid save!"));
  EXPECT_EQ(bomb->GetBombTimeLeft().TotalSeconds(), 0);
  t.Step();
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Error, "Could not find a save tile [(1, 0)]"));
  // The time left reads zero because the row is gone, not because the fuse has burned down, so it
  // must not set the bomb off.
  EXPECT_FALSE(bomb->IsGonnaBeDestroyed);
}

TEST_F(LiveItems, AnItemWithoutAnIconShowsItsName) {
  ItemManager* item = Place("seed1", Tile(0, 0));
  // The sample item has no icon, so its name is shown in the icon's place and the gap is logged as
  // an error.
  EXPECT_TRUE(item->ItemVisuals()->NoItemIconText()->gameObject()->activeSelf());
  EXPECT_EQ(item->ItemVisuals()->NoItemIconText()->text(), I("seed1")->Name);
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Error, "Item " + I("seed1")->Name + " has no icon associated!"));
}
