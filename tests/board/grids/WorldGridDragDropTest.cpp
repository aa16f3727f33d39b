/*
 * Items are dragged across the loaded world grid, or onto a fake button on the same canvas, and
 * the outcome is read from the tiles, from the saved rows and from the events raised. A test
 * writes rows, calls Load and then drags, since changes to rows after Load do not reach the tiles
 * by themselves. Drops can move, merge, swap, upgrade, defuse or send the item back, depending on
 * both items and the target's state. Waits after a release give returning items time to reach
 * their tiles before the checks.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/grids/IItemDropButton.h"
#include "core/time/DateTimeHelper.h"
#include "tests/board/grids/WorldGridFixture.h"

using namespace boardtest;
using Grids::WorldTileManager;

namespace {

class DragDrop : public WorldGridFixture {
 protected:
  // Counts drags that really began. A press that stays below the move threshold leaves it
  // unchanged.
  int grabs = 0;
  void SetUp() override {
    WorldGridFixture::SetUp();
    GameAction::ItemGrabbed.Add([this] { ++grabs; });
  }
};

// A drop button on the overlay canvas covering a screen rectangle.
class FakeDropButton : public engine::Component, public Grids::IItemDropButton {
 public:
  Grids::UIButtonType type = Grids::UIButtonType::BAGPACK;
  bool accept = true;
  // Held for identity and count. The treasure bag test shows that an item can be destroyed once it
  // is taken, so these pointers must not be followed later.
  std::vector<ItemManager*> taken;
  int returned = 0;
  Grids::UIButtonType Type() const override { return type; }
  bool OnItemPuttedOnBag(ItemManager* item) override { return Take(item); }
  bool OnItemPuttedOnTreasureBag(ItemManager* item) override { return Take(item); }
  void OnItemReturnToGrid() override { ++returned; }

 private:
  // Both bag callbacks end here, so a test sees an accepted item the same way whichever kind of
  // button it set up.
  bool Take(ItemManager* item) {
    if (accept) taken.push_back(item);
    return accept;
  }
};

}  // namespace

TEST_F(DragDrop, AFivePixelMoveIsATapAndASixPixelMoveStartsADrag) {
  // The two cases sit on either side of the threshold: 5 pixels leave grabs at 0, 6 pixels raise
  // it to 1.
  for (auto [pixels, drags] : {std::pair{5.0f, false}, std::pair{6.0f, true}}) {
    SCOPED_TRACE(pixels);
    grabs = 0;
    Put(0, 0, "seed1");
    Load();
    const engine::Vec2 a = Point(0, 0);
    Finger().Press(a);
    Finger().MoveTo({a.x + pixels, a.y});
    t.Steps(3);
    EXPECT_EQ(grabs, drags ? 1 : 0);
    EXPECT_EQ(world->_MovingUnlocked, drags);
    Finger().Release();
    t.Steps(3);
    // The dragged item needs time to travel home. The same wait does no harm to the tap case.
    t.RunFor(0.5);
    EXPECT_EQ(ItemOn(0, 0), I("seed1"));
    EXPECT_EQ(world->SelectedTile(), W(0, 0));
    EXPECT_EQ(world->State(), Grids::MergingGridState::IDLE);
    // Load builds a new grid for each case, so the old one has to go or two grids would answer the
    // same finger.
    engine::Object::Destroy(world->gameObject());
    t.Step();
  }
}

TEST_F(DragDrop, DropsByWhatLiesOnTheTarget) {
  struct Case {
    const char* name;
    const char* dragged;
    const char* target;  // none: an empty tile
    WorldGridTileState targetState;
    const char* onSource;  // what the dragged item's tile holds afterwards
    const char* onTarget;
    // Applies to the wand rows alone; for other dragged items the flag is not read.
    bool wandOnCooldown = false;
  };
  // Each case drags from (1, 1) to (2, 1). For example, seed1 on seed1 leaves the source empty and
  // seed2 on the target, while seed3 has no further stage and so two of them swap.
  const Case cases[] = {
      {"move to an empty tile", "seed1", nullptr, WorldGridTileState::EMPTY, nullptr, "seed1"},
      {"merge equal items", "seed1", "seed1", WorldGridTileState::ITEM, nullptr, "seed2"},
      {"fully merged items swap", "seed3", "seed3", WorldGridTileState::ITEM, "seed3", "seed3"},
      {"different items swap", "seed1", "seed2", WorldGridTileState::ITEM, "seed2", "seed1"},
      {"bags never merge", "bag", "bag", WorldGridTileState::ITEM, "bag", "bag"},
      {"a locked tile sends it back", "seed1", "seed1", WorldGridTileState::LOCKED, "seed1", "seed1"},
      {"a bomb refuses another item", "seed1", "bomb", WorldGridTileState::ITEM, "seed1", "bomb"},
      {"a wand upgrades a basic item", "wand", "seed1", WorldGridTileState::ITEM, "wand", "seed2"},
      {"a wand swaps with a fully merged item", "wand", "seed3", WorldGridTileState::ITEM, "seed3", "wand"},
      {"a wand on cooldown swaps", "wand", "seed1", WorldGridTileState::ITEM, "seed1", "wand", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case saved its result into the rows, so they are rebuilt from the layout before
    // the next one is set up.
    Rows() = PlayerData::RowsFromLayout<WorldGridTileState>(db->Find<Grids::WorldGrid>("meadow")->GridTiles());
    Put(1, 1, c.dragged);
    if (c.target) Put(2, 1, c.target, c.targetState);
    if (std::string(c.dragged) == "wand") {
      // With two uses, one upgrade leaves the wand on its tile with a use to spare. The last use
      // would consume it, and the source would end up empty.
      Row(1, 1)->_Wand_LeftCountUse = 2;
      Row(1, 1)->_IsOnWandCooldown = c.wandOnCooldown;
      // Starting the cooldown now keeps it running through the whole drag, so the cooldown case
      // cannot turn into an upgrade halfway.
      Row(1, 1)->_WandCooldownStartedTime = DateTimeHelper::DateTimeToText(rig.clock->GetActualTime());
    }
    // The dragged item is seed1, so a bomb that wants seed2 has to refuse it.
    if (c.target && std::string(c.target) == "bomb") Row(2, 1)->_Bomb_RequiredItem = I("seed2");
    Load();
    Drag({1, 1}, {2, 1});
    EXPECT_EQ(ItemOn(1, 1), c.onSource ? I(c.onSource) : nullptr);
    EXPECT_EQ(ItemOn(2, 1), c.onTarget ? I(c.onTarget) : nullptr);
    EXPECT_EQ(world->GrabbedItem(), nullptr);
    // The touch's end wrote the rows.
    EXPECT_EQ(Row(1, 1)->_ItemID, c.onSource ? c.onSource : "");
    // Removing the grid and stepping once lets the destruction finish before the next case loads
    // its own.
    engine::Object::Destroy(world->gameObject());
    t.Step();
  }
}

TEST_F(DragDrop, DuplicatesSwapInsteadOfMerging) {
  Put(1, 1, "seed1");
  Put(2, 1, "seed1")->_IsDuplicate = true;
  // A creation time of now gives the duplicate its full 150 seconds, so it cannot expire during
  // the drag.
  Row(2, 1)->_DateOfCreation = rig.clock->GetActualTime().ToFileTimeUtc();
  Load();
  ItemManager* dup = ItemAt(2, 1);
  Drag({1, 1}, {2, 1});
  // Comparing pointers shows that the live duplicate itself moved, and not a new item of the same
  // kind.
  EXPECT_EQ(ItemAt(1, 1), dup);
  EXPECT_EQ(ItemOn(2, 1), I("seed1"));
  EXPECT_TRUE(Row(1, 1)->_IsDuplicate);
  EXPECT_FALSE(Row(2, 1)->_IsDuplicate);
  // The duplicate's age went with it.
  EXPECT_NEAR(ItemAt(1, 1)->GetDuplicateLeftExistTime(), 150 - dup->DuplicateCounter(), 1e-3);
  // File time counts 100 nanosecond ticks, so seconds are multiplied by 1e7: an age of 0.5 seconds
  // is 5,000,000 ticks before now. The tolerance of 1e6 ticks is a tenth of a second.
  EXPECT_NEAR(static_cast<double>(Row(1, 1)->_DateOfCreation), static_cast<double>(rig.clock->GetActualTime().ToFileTimeUtc() - static_cast<std::int64_t>(dup->DuplicateCounter() * 1e7)), 1e6);
}

TEST_F(DragDrop, TheRequiredItemDefusesABombIntoADrawnItem) {
  Put(1, 1, "seed2");
  Put(2, 1, "bomb");
  Row(2, 1)->_Bomb_HasBomb = true;
  Row(2, 1)->_Bomb_RequiredItem = I("seed2");
  // The grid asks this link what a defused bomb turns into, so the test can fix the drawn item as
  // a coin.
  BoardLinks::Current().getBombMergeItem = [this](const Item* bomb) {
    EXPECT_EQ(bomb, I("bomb"));
    return I("coin");
  };
  Load();
  Drag({1, 1}, {2, 1});
  EXPECT_EQ(ItemOn(1, 1), nullptr);
  EXPECT_EQ(ItemOn(2, 1), I("coin"));
  // The flag must be cleared along with the item, or the row would still describe a bomb under a
  // coin.
  EXPECT_FALSE(Row(2, 1)->_Bomb_HasBomb);
}

TEST_F(DragDrop, AMergeRecordsTheResultThenRaisesItsEventsInOrder) {
  Put(1, 1, "seed1");
  Put(2, 1, "seed1");
  Load();
  std::vector<std::string> order;
  BoardLinks::Current().tryAddCollectedItem = [&](const Item* item) { order.push_back("collected " + item->ID); };
  GameAction::ItemMergedOnWorldGrid.Add([&](const Item* result, const Item* source, ITileManager* tile) {
    order.push_back("merged " + result->ID + " from " + source->ID);
    // The event carries the tile the item was dragged from, not the one where the merge result
    // appears.
    EXPECT_EQ(tile, W(1, 1));
  });
  GameAction::SelectionChangedOnWorldMergingGrid.Add([&](ItemManager* item) {
    // Pressing seed1 also changes the selection, so anything other than the merged item is
    // filtered out to keep the expected list to the merge itself.
    if (item && item->Item() == I("seed2")) order.push_back("selected " + item->Item()->ID);
  });
  GameAction::ItemsMerged.Add([&](ItemManager* item) { order.push_back("items merged " + item->Item()->ID); });
  Drag({1, 1}, {2, 1});
  EXPECT_EQ(order, (std::vector<std::string>{"collected seed2", "merged seed2 from seed1", "selected seed2",
                                             "items merged seed2"}));
  // The selection follows the result to the target tile.
  EXPECT_EQ(world->SelectedTile(), W(2, 1));
}

TEST_F(DragDrop, AMatchingDropOpensAHalfLockedTileAndItsFourLockedNeighbours) {
  // Filling the grid with locked tiles first means that any tile found half locked afterwards was
  // either set up so below or opened by the merge.
  for (int y = 0; y < kLayoutHeight; ++y)
    for (int x = 0; x < kLayoutWidth; ++x) Put(x, y, "seed3", WorldGridTileState::LOCKED);
  Put(0, 3, "seed1");
  Put(2, 1, "seed1", WorldGridTileState::HALF_LOCKED);
  Put(3, 1, "seed2", WorldGridTileState::HALF_LOCKED);  // not locked: stays as it is
  Load();
  Drag({0, 3}, {2, 1});
  EXPECT_EQ(W(2, 1)->TileState(), WorldGridTileState::ITEM);
  EXPECT_EQ(ItemOn(2, 1), I("seed2"));
  // The neighbours of (2, 1) are (1, 1), (2, 2), (2, 0) and (3, 1). The first three were locked
  // and move one stage to half locked.
  for (auto [x, y] : {std::pair{1, 1}, {2, 2}, {2, 0}}) EXPECT_EQ(W(x, y)->TileState(), WorldGridTileState::HALF_LOCKED) << x << "," << y;
  EXPECT_EQ(W(3, 1)->TileState(), WorldGridTileState::HALF_LOCKED);
  // These four touch (2, 1) only at a corner, so the merge must leave them locked.
  for (auto [x, y] : {std::pair{1, 0}, {3, 0}, {1, 2}, {3, 2}}) EXPECT_EQ(W(x, y)->TileState(), WorldGridTileState::LOCKED) << x << "," << y;
  EXPECT_EQ(Row(1, 1)->_State, WorldGridTileState::HALF_LOCKED);
  EXPECT_EQ(Row(2, 1)->_State, WorldGridTileState::ITEM);

  // A different item bounces back from a half-locked tile.
  Put(4, 3, "seed1", WorldGridTileState::ITEM);
  W(4, 3)->TileState(WorldGridTileState::ITEM);
  ItemManager* other = NewItem("seed1");
  // The grid is already loaded, so the row written above does not change the tile. Its old seed3
  // is detached and the new seed1 attached by hand.
  W(4, 3)->DisattachItem();
  W(4, 3)->AttachItemWithCustomState(other, WorldGridTileState::ITEM);
  // The target holds seed2 and the hand holds seed1, so the half-locked tile neither opens nor
  // swaps.
  Drag({4, 3}, {3, 1});
  EXPECT_EQ(ItemAt(4, 3), other);
  EXPECT_EQ(W(3, 1)->TileState(), WorldGridTileState::HALF_LOCKED);
}

TEST_F(DragDrop, DroppingOnItsOwnTileOrOutsideTheGridSendsTheItemBack) {
  Put(1, 1, "seed1");
  Load();
  // With equal ends the finger still moves 10 pixels away and back, so this is a real drag and not
  // a tap.
  Drag({1, 1}, {1, 1});
  EXPECT_EQ(ItemOn(1, 1), I("seed1"));
  EXPECT_EQ(world->SelectedTile(), W(1, 1));
  // The item must hang under the tile's slot again, not merely be recorded as attached.
  EXPECT_EQ(ItemAt(1, 1)->transform()->parent(), W(1, 1)->_TileSlot.get());

  const engine::Vec2 a = Point(1, 1);
  Finger().Press(a);
  Finger().MoveTo({a.x + 10, a.y});
  Finger().MoveTo({5, 5});  // far outside the grid
  Finger().Release();
  t.Steps(4);
  t.RunFor(0.5);
  EXPECT_EQ(ItemOn(1, 1), I("seed1"));
  // A drop outside clears the selection, unlike the drop on its own tile above, though the item
  // goes home in both cases.
  EXPECT_EQ(world->SelectedTile(), nullptr);
}

TEST_F(DragDrop, TheBackpackButtonTakesBasicAndCurrencyItemsOnly) {
  auto* buttonObject = engine::GameObject::Create("BackpackButton", ui->transform());
  auto* rect = buttonObject->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({100, 100});
  rect->SetAnchoredPosition({0, -400});
  buttonObject->AddComponent<engine::Image>();
  auto* button = buttonObject->AddComponent<FakeDropButton>();
  Put(0, 0, "seed1");
  Put(1, 0, "chest");
  Load();
  int intoBackpack = 0;
  GameAction::ItemPuttedIntoBackpack.Add([&] { ++intoBackpack; });
  // Follows the fixture's Drag, but lifts over the button, whose screen point does not come from a
  // tile.
  auto dragTo = [&](Vector2Int from) {
    const engine::Vec2 a = Point(from.x, from.y);
    const engine::Vec2 b = engine::ScriptedInput::ScreenPointOf(*buttonObject);
    Finger().Press(a);
    Finger().MoveTo({a.x + 10, a.y});
    Finger().MoveTo(b);
    Finger().Release();
    t.Steps(4);
    t.RunFor(0.5);
  };
  // The pointer is taken before the drag, because the tile is empty once the button has accepted
  // the item.
  ItemManager* seed = ItemAt(0, 0);
  dragTo({0, 0});
  EXPECT_EQ(button->taken, std::vector<ItemManager*>{seed});
  EXPECT_EQ(intoBackpack, 1);
  EXPECT_EQ(ItemAt(0, 0), nullptr);
  EXPECT_EQ(Row(0, 0)->_State, WorldGridTileState::EMPTY);
  dragTo({1, 0});  // a chest has no basic chain
  // The button would have accepted the chest, so an unchanged count shows that the grid did not
  // offer it.
  EXPECT_EQ(button->taken.size(), 1u);
  EXPECT_EQ(ItemOn(1, 0), I("chest"));
}

TEST_F(DragDrop, AnItemThatGoesAwayMidDragEndsTheDragFirst) {
  Put(0, 0, "seed1")->_IsDuplicate = true;
  // A duplicate lives 150 seconds, so this one has about half a second left and expires while the
  // other item is held.
  Row(0, 0)->_DateOfCreation = (rig.clock->GetActualTime() - engine::TimeSpan::FromSeconds(149.5)).ToFileTimeUtc();
  Put(3, 3, "bomb");
  Put(2, 2, "seed2");
  Load();
  const engine::Vec2 a = Point(2, 2);
  Finger().Press(a);
  Finger().MoveTo({a.x + 10, a.y});
  t.Steps(3);
  // The drag has to be under way here, or the check that it ended would pass without testing
  // anything.
  ASSERT_EQ(world->GrabbedItem(), ItemAt(2, 2));
  // The bomb goes off while the player holds an item: the drag ends and the item is home.
  t.RunFor(1.2);
  EXPECT_EQ(world->GrabbedItem(), nullptr);
  EXPECT_EQ(ItemOn(2, 2), I("seed2"));
  // The finger lifts after the drag has already been ended. This late release must not drop or
  // move the item again.
  Finger().Release();
  t.Steps(2);
  EXPECT_EQ(ItemOn(2, 2), I("seed2"));
}

TEST_F(DragDrop, ADuplicateThatExpiresInTheHandIsNotDroppedAfterwards) {
  Put(0, 0, "seed1")->_IsDuplicate = true;
  // About 0.2 seconds of the 150 remain: enough to pick the item up, but less than the 0.3 seconds
  // waited below.
  Row(0, 0)->_DateOfCreation = (rig.clock->GetActualTime() - engine::TimeSpan::FromSeconds(149.8)).ToFileTimeUtc();
  Load();
  const engine::Vec2 a = Point(0, 0);
  Finger().Press(a);
  Finger().MoveTo({a.x + 10, a.y});
  t.Steps(3);
  ASSERT_NE(world->GrabbedItem(), nullptr);
  t.RunFor(0.3);
  EXPECT_EQ(world->GrabbedItem(), nullptr);
  // The finger carries on to an empty tile and lifts there. A stale reference to the expired item
  // would show up as an item on (1, 0).
  Finger().MoveTo(Point(1, 0));
  Finger().Release();
  t.Steps(3);
  t.RunFor(0.5);
  EXPECT_EQ(ItemAt(0, 0), nullptr);
  EXPECT_EQ(ItemAt(1, 0), nullptr);
  EXPECT_EQ(Row(0, 0)->_State, WorldGridTileState::EMPTY);
}

TEST_F(DragDrop, TheTreasureBagTakesBasicItemsAndSendsOthersBack) {
  auto* buttonObject = engine::GameObject::Create("TreasureButton", ui->transform());
  auto* rect = buttonObject->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({100, 100});
  rect->SetAnchoredPosition({0, -400});
  buttonObject->AddComponent<engine::Image>();
  auto* button = buttonObject->AddComponent<FakeDropButton>();
  button->type = Grids::UIButtonType::TREASURE_BAG;
  // The link prices any item at 7, so a hidden value label for the coin must come from the kind of
  // item and not from a missing price.
  BoardLinks::Current().treasureValueOf = [](const Item*) { return std::optional<int>(7); };
  Put(0, 0, "seed1");
  Put(1, 0, "coin");
  Load();
  auto* label = world->_TreasureItemValueText.get();
  const engine::Vec2 target = engine::ScriptedInput::ScreenPointOf(*buttonObject);
  auto press = [&](Vector2Int from) {
    const engine::Vec2 a = Point(from.x, from.y);
    Finger().Press(a);
    Finger().MoveTo({a.x + 10, a.y});
    t.Steps(3);
  };
  auto dropOnButton = [&] {
    Finger().MoveTo(target);
    Finger().Release();
    t.Steps(4);
    t.RunFor(0.5);
  };
  // The reference turns false when the item is destroyed, which a raw pointer could not show.
  engine::Ref<ItemManager> seed(ItemAt(0, 0));
  press({0, 0});
  EXPECT_TRUE(label->gameObject()->activeSelf());
  // The label appears once the drag starts, before the item is over the button.
  EXPECT_EQ(label->text(), "+7");
  dropOnButton();
  EXPECT_FALSE(label->gameObject()->activeSelf());
  EXPECT_EQ(button->taken.size(), 1u);
  EXPECT_FALSE(seed);
  EXPECT_EQ(ItemAt(0, 0), nullptr);

  press({1, 0});
  EXPECT_FALSE(label->gameObject()->activeSelf()) << "a coin is worth nothing to the treasure bag";
  dropOnButton();
  // The button accepts whatever it is given, so the coin's return is the grid's decision. The
  // button is told of it through this callback.
  EXPECT_EQ(button->returned, 1);
  EXPECT_EQ(ItemOn(1, 0), I("coin"));
}

TEST_F(DragDrop, ABombSavedWithItsRequiredItemCanBeDefusedAfterARestart) {
  Put(1, 1, "seed2");
  Put(2, 1, "bomb");
  Row(2, 1)->_Bomb_HasBomb = true;
  Row(2, 1)->_Bomb_RequiredItem = I("seed2");
  UserPreferences* prefs = UserPreferences::Instance();
  prefs->canSave(true);
  prefs->SaveAll();
  // A restart reads the records back from their files.
  Rows().clear();
  prefs->Load();
  ASSERT_NE(Row(2, 1), nullptr);
  // The item is compared by pointer, so reading the record must lead back to the same database
  // entry and not to a copy.
  EXPECT_EQ(Row(2, 1)->_Bomb_RequiredItem, I("seed2"));
  BoardLinks::Current().getBombMergeItem = [this](const Item*) { return I("coin"); };
  Load();
  Drag({1, 1}, {2, 1});
  EXPECT_EQ(ItemOn(2, 1), I("coin"));
  EXPECT_EQ(ItemAt(1, 1), nullptr);
}
