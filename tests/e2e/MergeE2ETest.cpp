// Plays the core move through the real scenes and input: a scripted drag merges two equal items
// on the world grid; after a restart on the same save folder the merge result is still there.
#include <gtest/gtest.h>

#include <filesystem>

#include "board/mergescreen/MergingController.h"
#include "core/GameAction.h"
#include "core/save/records/GridsSave.h"
#include "core/scenes/LoadingController.h"
#include "engine/input/Input.h"
#include "board/tiles/BackpackTileManager.h"
#include "screens/ui/UIController.h"
#include "tests/e2e/GameSession.h"
#include "tests/support/TestPeers.h"

namespace {

namespace fs = std::filesystem;
using e2e::EqualPair;
using e2e::Session;

std::string SavedItemAt(const fs::path& saves, Vector2Int index) {
  return e2e::SavedItemAt(e2e::ReadSave<GridsSave>(saves, "/gridsData.dat"), index);
}

class MergeE2E : public e2e::GameTest {};

TEST_F(MergeE2E, AScriptedDragMergesTwoItemsAndTheResultSurvivesARestart) {

  Vector2Int target;
  std::string mergedId;
  {
    Session game(ntp.hostPort(), saves.path());
    ASSERT_TRUE(game.t.StepUntil([&] { return game.Ready(); }, 4000));
    auto [from, to] = EqualPair(*game.Grid());
    ASSERT_NE(from, nullptr) << "the sample world starts with no two equal items";
    const ::Item* merged = from->AttachedItem()->Item()->MergeItem();
    target = to->TileIndex();
    mergedId = merged->ID;

    engine::Input::Scripted().Drag(*from->TileObject(), *to->TileObject(), 8);
    ASSERT_TRUE(game.t.StepUntil([&] {
      auto* item = to->AttachedItem();
      return item && item->Item() == merged;
    }, 600));
    EXPECT_EQ(from->TileState(), Grids::WorldGridTileState::EMPTY);
    game.t.RunFor(1);
    EXPECT_EQ(SavedItemAt(saves.path(), target), mergedId);
    game.t->RequestQuit();
    game.t.Step();
  }
  {
    Session again(ntp.hostPort(), saves.path());
    // A continued game starts at home; the player opens the merge screen with its button.
    ASSERT_TRUE(again.OpenMergeScreen());
    auto* tile = again.Grid()->GetTileByIndex(target);
    ASSERT_NE(tile, nullptr);
    ASSERT_NE(tile->AttachedItem(), nullptr);
    EXPECT_EQ(tile->AttachedItem()->Item()->ID, mergedId);
  }
}

}  // namespace

namespace {

// The README's scripted-play example keeps working: run as the README shows, it merges the two
// flowers and the save holds the result. The emptied tile may take the merge's bonus item.
TEST_F(MergeE2E, TheReadmeInputExampleMergesTwoFlowers) {
  const auto example = testpeers::ProjectRoot() / "tools" / "examples" / "merge-two-flowers.input";
  std::string output;
  ASSERT_EQ(e2e::RunHeadlessGame(ntp.hostPort(), saves.path(), example, 12, output), 0) << output;
  EXPECT_NE(SavedItemAt(saves.path(), {1, 1}), "flowers-1") << output;
  EXPECT_EQ(SavedItemAt(saves.path(), {3, 1}), "flowers-2") << output;
}

}  // namespace

namespace {

// The merge screen's backpack button takes items dragged off the grid onto one of the backpack's
// slots; the treasure bag's button waits for a later world.
TEST_F(MergeE2E, AnItemDraggedOntoTheBackpackButtonGoesIntoTheBackpack) {
  Session game(ntp.hostPort(), saves.path());
  ASSERT_TRUE(game.t.StepUntil([&] { return game.Ready(); }, 4000));
  game.t.RunFor(0.5);
  auto* screen = engine::FindObjectOfType<MergingController>();
  ASSERT_NE(screen, nullptr);
  engine::GameObject* backpackButton = screen->backPackButton()->gameObject();
  engine::GameObject* treasureButton = screen->treasureBagButton()->gameObject();

  auto flower = [&]() -> Grids::WorldTileManager* {
    for (auto* tile : game.Grid()->GetAllTiles())
      if (tile->TileState() == Grids::WorldGridTileState::ITEM && tile->AttachedItem() &&
          tile->AttachedItem()->Item()->ID == "flowers-1")
        return tile;
    return nullptr;
  };
  auto dragOnto = [&](Grids::WorldTileManager* tile, engine::GameObject* button) {
    engine::Input::Scripted().Drag(*tile->TileObject(), *button, 8);
    ASSERT_TRUE(game.t.StepUntil([] { return engine::Input::Scripted().Idle(); }, 100));
    game.t.RunFor(1);
  };

  int intoBackpack = 0;
  GameAction::ItemPuttedIntoBackpack.Add([&] { ++intoBackpack; });
  auto* tile = flower();
  ASSERT_NE(tile, nullptr);
  ItemManager* stored = tile->AttachedItem();
  dragOnto(tile, backpackButton);
  EXPECT_EQ(intoBackpack, 1);
  EXPECT_EQ(tile->TileState(), Grids::WorldGridTileState::EMPTY);
  ASSERT_NE(stored->AttachedTile(), nullptr);
  EXPECT_NE(dynamic_cast<Grids::BackpackTileManager*>(stored->AttachedTile()), nullptr) << "the backpack holds it";

  // The first world has no treasure bag yet: its button is away and a flower dropped where it
  // would be goes back to its tile (BackpackE2E feeds the bag in a world that shows it).
  auto* other = flower();
  ASSERT_NE(other, nullptr);
  EXPECT_FALSE(treasureButton->activeSelf());
  dragOnto(other, treasureButton);
  ASSERT_NE(other->AttachedItem(), nullptr);
  EXPECT_EQ(other->AttachedItem()->Item()->ID, "flowers-1");
}

}  // namespace
