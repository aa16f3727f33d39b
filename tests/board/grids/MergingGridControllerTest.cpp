/*
 * A scripted finger presses, moves and lifts over a loaded world grid, and the tests then check
 * the selected tile, the held item, the grid state and the events raised. Rows are written first
 * with Put, because Load builds the grid from them. Queued input is handled as the engine steps,
 * so steps follow a gesture before its result is checked.
 */
#include "board/grids/MergingGridController.h"

#include <gtest/gtest.h>

#include "tests/board/grids/WorldGridFixture.h"

using namespace boardtest;

namespace {

class GridInput : public WorldGridFixture {
 protected:
  void Tap(Vector2Int at) {
    Finger().Tap(Point(at.x, at.y));
    // Three steps let the queued press and release be handled before the caller asserts.
    t.Steps(3);
  }
};

}  // namespace

TEST_F(GridInput, APressOnTheSelectedTileTapsItAndKeepsItSelected) {
  Put(0, 0, "coin");
  Load();
  Tap({0, 0});
  EXPECT_EQ(world->SelectedTile(), W(0, 0));
  // Selecting pays nothing. The two taps that collect the coin have to come after the tile is
  // already selected.
  EXPECT_TRUE(paid.empty());
  Tap({0, 0});  // first tap on the selected coin
  t.RunFor(0.1);
  Tap({0, 0});  // second within the window collects it
  EXPECT_EQ(paid.size(), 1u);
  t.Step();
  EXPECT_EQ(ItemAt(0, 0), nullptr);
}

TEST_F(GridInput, APressOnALockedTileGrabsNothingDeselectsAndStillCountsAsATilePress) {
  Put(0, 0, "seed1");
  Put(1, 0, "seed2", WorldGridTileState::LOCKED);
  Load();
  int grabbed = 0, missed = 0;
  GameAction::TileGrabbed.Add([&] { ++grabbed; });
  GameAction::TileNotGrabbed.Add([&] { ++missed; });
  Tap({0, 0});
  ASSERT_EQ(world->SelectedTile(), W(0, 0));
  const engine::Vec2 p = Point(1, 0);
  Finger().Press(p);
  t.Steps(2);
  EXPECT_EQ(world->GrabbedItem(), nullptr);
  EXPECT_EQ(world->SelectedTile(), nullptr);
  EXPECT_FALSE(W(0, 0)->Selected());
  // One grab event comes from the tap on the seed and one from the press on the locked tile,
  // although the latter picks nothing up.
  EXPECT_EQ(grabbed, 2);
  Finger().Release();
  t.Steps(2);
  Tap({4, 3});  // an empty tile cannot be selected either
  Finger().Tap({2, 2});  // outside every tile
  t.Steps(3);
  // Presses landed on a normal, a locked and an empty tile and once outside, so a single miss
  // means that tile presses do not count as misses even when nothing can be selected.
  EXPECT_EQ(missed, 1);
}

TEST_F(GridInput, OnlyTheFirstFingerCountsAndAStillFingerDoesNothing) {
  Put(0, 0, "seed1");
  Put(2, 0, "seed2");
  Load();
  Finger().Press(Point(0, 0), 0);
  t.Steps(2);
  // The second finger drags from another item towards an empty tile. If it were followed, the
  // selection would move to (2, 0) or seed2 would leave its tile.
  Finger().Press(Point(2, 0), 1);
  Finger().MoveTo(Point(3, 0), 1);
  Finger().Wait(10);
  t.Steps(14);
  EXPECT_EQ(world->SelectedTile(), W(0, 0));
  // The first finger is down but has not moved, so the item counts as grabbed while dragging has
  // not been unlocked.
  EXPECT_FALSE(world->_MovingUnlocked);
  EXPECT_EQ(world->State(), Grids::MergingGridState::GRABBED_ITEM);
  Finger().Release(1);
  Finger().Release(0);
  t.Steps(3);
  EXPECT_EQ(world->State(), Grids::MergingGridState::IDLE);
  EXPECT_EQ(ItemOn(2, 0), I("seed2"));
}

TEST_F(GridInput, TheMergeGlowFollowsTheDraggedItemOverMatchingTiles) {
  Put(0, 0, "seed1");
  Put(2, 0, "seed1");
  Put(3, 0, "seed2");
  Load();
  auto glowing = [&](int x, int y) { return W(x, y)->worldVisuals()->_ParticlesOnItemsCanBeMergable->activeSelf(); };
  const engine::Vec2 a = Point(0, 0);
  Finger().Press(a);
  // Ten pixels pass the drag threshold first, so the later jump over the matching tile is made
  // with an item in hand.
  Finger().MoveTo({a.x + 10, a.y});
  Finger().MoveTo(Point(2, 0));
  t.Steps(4);
  EXPECT_TRUE(glowing(2, 0));
  EXPECT_TRUE(W(2, 0)->IsTileTheSameAsSelected());
  Finger().MoveTo(Point(3, 0));
  t.Steps(2);
  EXPECT_FALSE(glowing(2, 0));
  // The hand holds seed1 and this tile holds seed2, so there is nothing to merge and no glow.
  EXPECT_FALSE(glowing(3, 0));
  Finger().MoveTo({2, 2});  // off the grid
  t.Steps(2);
  Finger().MoveTo(Point(2, 0));
  t.Steps(2);
  EXPECT_TRUE(glowing(2, 0));
  Finger().Release();
  t.Steps(3);
  // The drop ends the drag, so both the glow and the matching mark have to be cleared.
  EXPECT_FALSE(glowing(2, 0));
  EXPECT_FALSE(W(2, 0)->IsTileTheSameAsSelected());
}

TEST_F(GridInput, HidingAtOnceTurnsInputOffWithoutAFade) {
  Put(0, 0, "seed1");
  Load();
  world->OnShouldShowHide(false, true);
  auto* group = world->GetComponent<engine::CanvasGroup>();
  // No step has run since the call, so the alpha must have been set directly and not by a fade.
  EXPECT_EQ(group->alpha(), 0.0f);
  EXPECT_FALSE(world->_InputEnabled);
  EXPECT_FALSE(W(0, 0)->mainImage()->raycastTarget());
  Tap({0, 0});
  EXPECT_EQ(world->SelectedTile(), nullptr);

  world->OnShouldShowHide(true, false);
  // Showing without the instant flag fades in, and 0.4 seconds is enough for alpha to reach 1 and
  // input to return.
  t.RunFor(0.4);
  EXPECT_EQ(group->alpha(), 1.0f);
  EXPECT_TRUE(world->_InputEnabled);
  EXPECT_TRUE(W(0, 0)->mainImage()->raycastTarget());
  Tap({0, 0});
  EXPECT_EQ(world->SelectedTile(), W(0, 0));
}
