/*
 * Checks what a board item shows and when its moves end: corner marks, the wand star, the cooldown
 * clock, the canvas layer and the callbacks run at the end of a move. Live items are placed
 * through BoardFixture, driven by the same calls the board makes, and then judged by the visuals'
 * child objects. Scales and positions change with the test engine's clock, so `t` has to be
 * stepped before a finished state can be read. The count in grid->gridChanged shows whether a
 * finished move was reported to the grid.
 */
#include "board/items/ItemVisuals.h"

#include "board/items/ItemMover.h"

#include <gtest/gtest.h>

#include "tests/board/support/BoardFixture.h"

using namespace boardtest;

namespace {

class ItemLook : public BoardFixture {
 protected:
  // A null transform counts as neither full nor zero, so a missing mark fails a check that expects
  // it instead of crashing the test.
  static bool Full(engine::Transform* t) { return t && ItemVisuals::IsAtFullScale(*t); }
  static bool Zero(engine::Transform* t) { return t && t->localScale().x == 0; }
};

}  // namespace

TEST_F(ItemLook, CornerMarksFollowFullMergeAndQuestWishes) {
  struct Case {
    const char* item;
    bool ready;
    bool crown;  // shown at full scale
    bool tick;   // at full scale
  };
  // seed3 ends its chain, so it wears the crown until it is wanted; the tick then takes its place.
  // seed1 can still merge and gets only the tick. The wand, chest, bomb and hammer show neither
  // mark even when wanted.
  const Case cases[] = {
      {"seed3", false, true, false},  {"seed3", true, false, true},   {"seed1", true, false, true},
      {"seed1", false, false, false}, {"wand", true, false, false},   {"chest", true, false, false},
      {"bomb", true, false, false},   {"hammer", true, false, false},
  };
  int x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + (c.ready ? " wanted" : ""));
    ItemManager* item = Place(c.item, Tile(x++, 0));
    item->OnItemReadyToPick(c.ready);
    t.RunFor(0.5);
    ItemVisuals* v = item->ItemVisuals();
    engine::Transform* crown = v->_FullyMergedRect.get();
    // The crown can be hidden by switching its object off or by its scale, so both have to hold
    // before it counts as shown. The tick is judged by scale alone.
    EXPECT_EQ(crown->gameObject()->activeSelf() && Full(crown), c.crown);
    EXPECT_EQ(Full(v->_ReadyToPickRect.get()), c.tick);
  }
}

TEST_F(ItemLook, AFullyMergedItemNoLongerWantedShowsItsCrownAgain) {
  ItemManager* item = Place("seed3", Tile(0, 0));
  item->OnItemReadyToPick(true);
  t.RunFor(0.5);
  item->OnItemReadyToPick(false);
  t.RunFor(0.5);
  ItemVisuals* v = item->ItemVisuals();
  EXPECT_TRUE(v->_FullyMergedRect->gameObject()->activeSelf());
  EXPECT_TRUE(Full(v->_FullyMergedRect.get()));
  EXPECT_TRUE(Zero(v->_ReadyToPickRect.get()));
}

TEST_F(ItemLook, TheWandStarShowsTheFillPartOfItsUsesLeft) {
  // The number of uses doubles as the tile's column, which gives each round its own tile and save
  // row.
  for (int uses : {2, 0, 3}) {
    SCOPED_TRACE(uses);
    Grids::WorldTileManager* tile = Tile(uses, 0);
    ItemManager* wand = Place("wand", tile);
    // OnWandLeftCountAssigned takes no argument: the count reaches the star through the tile's
    // save row, so the row has to be written first.
    Row(uses, 0)->_Wand_LeftCountUse = uses;
    wand->OnWandLeftCountAssigned();
    ItemVisuals* v = wand->ItemVisuals();
    EXPECT_TRUE(v->_WandStar->activeSelf());
    // Just one part is lit, at index uses - 1. With 2 uses that is part 1; with 0 uses the index
    // is -1, which matches no part, so the star stays visible but unlit.
    for (int part = 0; part < static_cast<int>(v->_WandStarFillParts.size()); ++part)
      EXPECT_EQ(v->_WandStarFillParts[static_cast<std::size_t>(part)]->activeSelf(), part == uses - 1) << part;
  }
  // Any other item hides the star.
  ItemManager* seed = Place("seed3", Tile(5, 0));
  EXPECT_FALSE(seed->ItemVisuals()->_WandStar->activeSelf());
}

TEST_F(ItemLook, ANewMoveRunsTheEndOfTheMoveItReplaces) {
  ItemManager* item = Place("seed1", Tile(0, 0));
  ItemVisuals* v = item->ItemVisuals();
  int ends = 0;
  v->OnCompleteMoveAnimation([&](ItemVisuals*, ItemManager* who) {
    EXPECT_EQ(who, item);
    ++ends;
  });
  // Moves the item away from its tile so that the return has a distance to cover and is still
  // running after one step.
  v->RectTransform()->SetAnchoredPosition({300, 0});
  item->OnItemBackToParentTile(false);
  t.Step();
  EXPECT_EQ(ends, 0);
  // The second return replaces the running one and ends it within the call, so the callback and
  // the grid report both come before another step.
  item->OnItemBackToParentTile(false);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(grid->gridChanged, 1);
  ASSERT_TRUE(t.StepUntil([&] { return ends == 2; }, 600));
  EXPECT_EQ(grid->gridChanged, 2);
  EXPECT_EQ(v->RectTransform()->anchoredPosition(), (engine::Vec2{0, 0}));
}

TEST_F(ItemLook, AGrabbedItemIsRaisedAndAnItemAtRestReturnsToTheGridLayer) {
  ItemManager* item = Place("seed1", Tile(0, 0));
  ItemVisuals* v = item->ItemVisuals();
  engine::Canvas* canvas = v->Canvas();
  EXPECT_EQ(canvas->sortingOrder(), ItemVisuals::CanvasSortOrder_Default);
  item->OnItemGrabbed();
  EXPECT_TRUE(canvas->overrideSorting());
  EXPECT_EQ(canvas->sortingLayerName(), "Tile");
  EXPECT_EQ(canvas->sortingOrder(), 10);
  v->RectTransform()->SetAnchoredPosition({120, 40});
  item->OnItemBackToParentTile(false);
  // The order rises from 10 to 20 as soon as the return starts, so a returning item is drawn above
  // a grabbed one on the same layer.
  EXPECT_EQ(canvas->sortingOrder(), 20);
  ASSERT_TRUE(t.StepUntil([&] { return grid->gridChanged == 1; }, 600));
  EXPECT_FALSE(canvas->overrideSorting());
  EXPECT_EQ(canvas->sortingLayerName(), "WorldMergingGrid");
  EXPECT_EQ(grid->gridChanged, 1);
}

TEST_F(ItemLook, ADuplicateEndsItsMoveOnItsLayerWithoutSavingTheGrid) {
  ItemManager* item = Place("seed1", Tile(0, 0), true, 100);
  ItemVisuals* v = item->ItemVisuals();
  int ends = 0;
  v->OnCompleteMoveAnimation([&](ItemVisuals*, ItemManager*) { ++ends; });
  v->RectTransform()->SetAnchoredPosition({50, 0});
  item->OnItemBackToParentTile(false);
  ASSERT_TRUE(t.StepUntil([&] { return ends == 1; }, 600));
  t.Step();
  EXPECT_EQ(v->Canvas()->sortingLayerName(), "Tile");
  EXPECT_FALSE(v->Canvas()->overrideSorting());
  // A plain item's return reports one grid change; a duplicate's runs the callback but leaves this
  // count at 0.
  EXPECT_EQ(grid->gridChanged, 0);
  EXPECT_TRUE(v->_DuplicateAnimator->IsTriggerSet("bounce"));
  EXPECT_TRUE(v->_DuplicateAnimator->GetBool("bounce"));
}

TEST_F(ItemLook, AnItemOnItsWayOutSkipsTheEndOfItsMove) {
  ItemManager* item = Place("seed1", Tile(0, 0));
  ItemVisuals* v = item->ItemVisuals();
  int ends = 0;
  v->OnCompleteMoveAnimation([&](ItemVisuals*, ItemManager*) { ++ends; });
  v->RectTransform()->SetAnchoredPosition({50, 0});
  item->OnItemBackToParentTile(false);
  // The mark is set while the move is under way. From then on neither the callback nor the grid
  // report may follow.
  item->SetDestroyed();
  t.RunFor(1);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(grid->gridChanged, 0);
}

TEST_F(ItemLook, TheCooldownClockShowsAClampedFill) {
  ItemVisuals* v = Place("wand", Tile(0, 0))->ItemVisuals();
  // 1.7 is cut to a full clock of 1.0, while 0.25 is within range and passes unchanged.
  v->SetCooldown(true, 1.7f);
  EXPECT_TRUE(v->_CooldownClock->activeSelf());
  EXPECT_FLOAT_EQ(v->_CooldownFill->fillAmount(), 1.0f);
  v->SetCooldown(true, 0.25f);
  EXPECT_FLOAT_EQ(v->_CooldownFill->fillAmount(), 0.25f);
  v->SetCooldown(false, 0.5f);
  EXPECT_FALSE(v->_CooldownClock->activeSelf());
}

TEST_F(ItemLook, AGivenItemFliesIntoItsTargetOnTheGivenLayerAndIsDestroyedThere) {
  ItemManager* item = Place("seed1", Tile(0, 0));
  engine::Ref<ItemManager> ref(item);
  item->SetDestroyed();
  auto* target = engine::GameObject::Create("Bubble", board->transform())->AddComponent<engine::RectTransform>();
  target->SetAnchoredPosition({200, 300});
  // The mover is a shared instance and gets its tuning by hand here, before MoveItem is called.
  ItemMover::Instance()->_DataContainer = tuning;
  ItemManager* arrived = nullptr;
  ItemMover::Instance()->MoveItem(item, target, "Tile", 99, [&](ItemManager* who) { arrived = who; });
  EXPECT_EQ(item->transform()->parent(), target);
  EXPECT_EQ(item->ItemVisuals()->Canvas()->sortingOrder(), 99);
  EXPECT_TRUE(item->ItemVisuals()->Canvas()->overrideSorting());
  ASSERT_TRUE(t.StepUntil([&] { return !ref; }, 600));
  // The object is already gone at this point, so the two pointers are compared as addresses and
  // not followed.
  EXPECT_EQ(arrived, item);
}
