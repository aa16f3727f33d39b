// The backpack and the treasure bag through the real scenes: items dragged onto the backpack
// button fill its open slots and a full backpack sends the next one back to its tile; a tapped
// slot gives its item back to the grid; a slot is bought with coins; a flower fed to the treasure
// bag fills its meter. What the backpack holds survives a restart, and what a sale took never
// comes back.
#include <gtest/gtest.h>

#include "board/backpack/BackpackManager.h"
#include "board/backpack/BackpackSlotsBuying.h"
#include "board/mergescreen/MergingController.h"
#include "core/GameAction.h"
#include "core/save/records/GridsSave.h"
#include "core/save/records/PlayerData.h"
#include "engine/input/Input.h"
#include "progression/GameManager.h"
#include "progression/currencies/CurrencyManager.h"
#include "tests/e2e/GameSession.h"
#include "tests/support/TestPeers.h"

namespace {

using e2e::Session;
using Grids::BackpackGridTileState;

class BackpackE2E : public e2e::GameTest {
 protected:
  static std::shared_ptr<GridTileForSave<BackpackGridTileState>> SavedSlot(const GridsSave& grids, Vector2Int index) {
    return grids._BackpackGridTileSave ? grids._BackpackGridTileSave->FindRow(index) : nullptr;
  }
  static BackpackMergingGridController* Backpack() {
    auto* gm = GamePlay::GameManager::Instance.get();
    return gm ? gm->backpackMergingGridController() : nullptr;
  }
  static MergingController* Screen() { return engine::FindObjectOfType<MergingController>(); }
  static std::string StoredOn(Vector2Int index) {
    auto* slot = Backpack()->GetTileByIndex(index);
    return slot && slot->AttachedItem() ? slot->AttachedItem()->Item()->ID : "";
  }
  static std::string OnGrid(Session& game, Vector2Int index) {
    auto* tile = game.Grid()->GetTileByIndex(index);
    return tile && tile->AttachedItem() ? tile->AttachedItem()->Item()->ID : "";
  }
  static void Drag(Session& game, Vector2Int from, const engine::GameObject& to) {
    engine::Input::Scripted().Drag(*game.Grid()->GetTileByIndex(from)->TileObject(), to, 12);
    ASSERT_TRUE(game.t.StepUntil([] { return engine::Input::Scripted().Idle(); }, 200));
    game.t.RunFor(1);
  }
};

TEST_F(BackpackE2E, TheExampleFillsTheBackpackSendsTheFourthItemBackAndTakesOneOutForGood) {
  const auto example = testpeers::ProjectRoot() / "tools" / "examples" / "backpack.input";
  std::string output;
  ASSERT_EQ(e2e::RunHeadlessGame(ntp.hostPort(), saves.path(), example, 14, output), 0) << output;
  const auto grids = e2e::ReadSave<GridsSave>(saves.path(), "/gridsData.dat");
  ASSERT_TRUE(SavedSlot(grids, {0, 0})) << output;
  EXPECT_EQ(SavedSlot(grids, {0, 0})->_State, BackpackGridTileState::EMPTY) << "taken back out";
  EXPECT_EQ(SavedSlot(grids, {1, 0})->_State, BackpackGridTileState::ITEM);
  EXPECT_EQ(SavedSlot(grids, {1, 0})->_ItemID, "flowers-1");
  EXPECT_EQ(SavedSlot(grids, {2, 0})->_ItemID, "bakery-1");
  EXPECT_EQ(SavedSlot(grids, {3, 0})->_State, BackpackGridTileState::LOCKED);
  EXPECT_EQ(e2e::SavedItemAt(grids, {2, 2}), "flowers-2") << "the full backpack sent the sprout back";
  EXPECT_EQ(e2e::SavedItemAt(grids, {0, 0}), "flowers-1") << "the first free tile took the flowers";
  for (Vector2Int emptied : {Vector2Int{1, 1}, Vector2Int{3, 1}, Vector2Int{5, 1}})
    EXPECT_EQ(e2e::SavedItemAt(grids, emptied), "");

  // A restart shows the same backpack and grid.
  Session again(ntp.hostPort(), saves.path());
  ASSERT_TRUE(again.OpenMergeScreen());
  ASSERT_NE(Backpack(), nullptr);
  e2e::FingerTap(again.t, *Screen()->backPackButton()->gameObject());
  EXPECT_EQ(StoredOn({0, 0}), "");
  EXPECT_EQ(StoredOn({1, 0}), "flowers-1");
  EXPECT_EQ(StoredOn({2, 0}), "bakery-1");
  EXPECT_EQ(OnGrid(again, {0, 0}), "flowers-1");
  EXPECT_EQ(OnGrid(again, {2, 2}), "flowers-2");
}

TEST_F(BackpackE2E, AFlowerFedToTheTreasureBagFillsItsMeter) {
  {
    Session first(ntp.hostPort(), saves.path());
    ASSERT_TRUE(first.t.StepUntil([&] { return first.Ready(); }, 4000));
    ASSERT_FALSE(Screen()->treasureBagButton()->gameObject()->activeSelf()) << "the bag shows from the second world";
    first.t->RequestQuit();
    first.t.Step();
  }
  // A player who has seen the bag (and its hint) in a later world finds it in the first one too.
  e2e::EditSave(saves.path(), "/userPreferences.dat", [](nlohmann::ordered_json& j) {
    j["_TreasureBag"]["_IsUnlocked"] = true;
    j["_TreasureBagTutorialShown"] = true;
  });
  Session game(ntp.hostPort(), saves.path());
  ASSERT_TRUE(game.OpenMergeScreen());
  game.t.RunFor(0.5);
  MergingController* screen = Screen();
  ASSERT_TRUE(screen->treasureBagButton()->gameObject()->activeInHierarchy());

  // The sprout of tile 2,2 is the second of its chain: worth 2 points of the first 30.
  int taps = 0;
  GameAction::TreasureBagClicked.Add([&] { ++taps; });
  Drag(game, {2, 2}, *screen->treasureBagButton()->gameObject());
  EXPECT_EQ(OnGrid(game, {2, 2}), "");
  EXPECT_EQ(e2e::SavedItemAt(e2e::ReadSave<GridsSave>(saves.path(), "/gridsData.dat"), {2, 2}), "");
  const auto player = e2e::ReadSave<PlayerData>(saves.path(), "/userPreferences.dat");
  ASSERT_TRUE(player._TreasureBag);
  EXPECT_EQ(player._TreasureBag->_Points, 2);
  e2e::FingerTap(game.t, *screen->treasureBagButton()->gameObject());
  EXPECT_EQ(taps, 1) << "a tap on the bag is announced for the information strip";
}

TEST_F(BackpackE2E, ASlotIsBoughtWithTheStartingCoinsAndTheWindowCloses) {
  Session game(ntp.hostPort(), saves.path());
  ASSERT_TRUE(game.t.StepUntil([&] { return game.Ready(); }, 4000));
  game.t.RunFor(0.5);
  MergingController* screen = Screen();
  ASSERT_NE(screen, nullptr);

  // The open backpack offers (3, 0) for the 50 coins a new game starts with.
  e2e::FingerTap(game.t, *screen->backPackButton()->gameObject());
  auto* buying = Backpack()->backpackSlotsBuying();
  ASSERT_TRUE(buying->BuySlotForSoftButton->gameObject()->activeInHierarchy());
  EXPECT_EQ(buying->_SoftPriceText->text(), "50");
  e2e::FingerTap(game.t, *buying->BuySlotForSoftButton->gameObject());
  const auto grids = e2e::ReadSave<GridsSave>(saves.path(), "/gridsData.dat");
  EXPECT_EQ(SavedSlot(grids, {3, 0})->_State, BackpackGridTileState::EMPTY);
  EXPECT_TRUE(SavedSlot(grids, {4, 0})->_IsNextToUnlock);
  const auto player = e2e::ReadSave<PlayerData>(saves.path(), "/userPreferences.dat");
  int coins = -1;
  for (const auto& balance : player._Currency)
    if (balance->_Type == CurrencyType::SOFT) coins = balance->_Count;
  EXPECT_EQ(coins, 0);
  EXPECT_EQ(buying->_SoftPriceText->text(), "100") << "the next slot's price";

  // The close button shuts the window.
  e2e::FingerTap(game.t, *Backpack()->closeButton()->gameObject());
  EXPECT_FALSE(screen->backpackManager()->content->gameObject()->activeInHierarchy());
}

// A sale (what a world switch does with the backpack) empties the rows under a backpack that is
// alive on screen; the next item stored must not write the sold one back.
TEST_F(BackpackE2E, SoldItemsAreSavedGoneWithThePayAndNeverComeBack) {
  Session game(ntp.hostPort(), saves.path());
  ASSERT_TRUE(game.t.StepUntil([&] { return game.Ready(); }, 4000));
  game.t.RunFor(0.5);
  MergingController* screen = Screen();
  Drag(game, {1, 1}, *screen->backPackButton()->gameObject());
  ASSERT_EQ(StoredOn({0, 0}), "flowers-1");

  auto* currencies = Currencies::CurrencyManager::Instance();
  const int coinsBefore = currencies->GetCurrencyCount(CurrencyType::SOFT);
  const auto [coins, energy] = currencies->CalculateCurrencyFromSoldItems();
  ASSERT_GT(coins, 0);
  currencies->ClearBackpack();
  EXPECT_EQ(StoredOn({0, 0}), "") << "the backpack on screen follows the sale";
  currencies->PayForSoldItems(coins, energy);
  auto grids = e2e::ReadSave<GridsSave>(saves.path(), "/gridsData.dat");
  EXPECT_EQ(SavedSlot(grids, {0, 0})->_State, BackpackGridTileState::EMPTY);
  auto player = e2e::ReadSave<PlayerData>(saves.path(), "/userPreferences.dat");
  int savedCoins = -1;
  for (const auto& balance : player._Currency)
    if (balance->_Type == CurrencyType::SOFT) savedCoins = balance->_Count;
  EXPECT_EQ(savedCoins, coinsBefore + coins);

  Drag(game, {3, 1}, *screen->backPackButton()->gameObject());
  grids = e2e::ReadSave<GridsSave>(saves.path(), "/gridsData.dat");
  int stored = 0;
  for (const auto& row : grids._BackpackGridTileSave->_GridTilesForSave)
    stored += row->_State == BackpackGridTileState::ITEM ? 1 : 0;
  EXPECT_EQ(stored, 1) << "only the flower stored after the sale";
  EXPECT_EQ(SavedSlot(grids, {0, 0})->_State, BackpackGridTileState::ITEM);
}

}  // namespace
