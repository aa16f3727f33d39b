// The core loop of a first game, played through the real scenes and input: the first tap on a
// bag selects it, each further tap spends one energy and drops an item onto the first free tile,
// two equal items merge, the bag runs out of charges and cools down, and the save files hold
// the energy, the grid and the bag slots the player saw.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "board/bagbar/UIBag.h"
#include "board/bagbar/UIBags.h"
#include "core/save/records/GridsSave.h"
#include "core/save/records/PlayerData.h"
#include "engine/input/Input.h"
#include "progression/currencies/CurrencyManager.h"
#include "tests/e2e/GameSession.h"
#include "tests/support/TestPeers.h"

namespace {

using e2e::Session;

// A short cooldown for the first bag, so its refill can be seen in real time.
constexpr int kCooldownSeconds = 3;

int Energy() { return Currencies::CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::ENERGY); }

int ItemTiles(Grids::WorldMergingGridController& grid) {
  int n = 0;
  for (auto* tile : grid.GetAllTiles())
    if (tile->TileState() == Grids::WorldGridTileState::ITEM) ++n;
  return n;
}

using e2e::FingerTap;

int SavedEnergy(const PlayerData& player) { return e2e::SavedBalance(player, CurrencyType::ENERGY); }

using e2e::SavedItemAt;

class BagBarE2E : public e2e::GameTest {};

TEST_F(BagBarE2E, TapsDropItemsOnFreeTilesUntilTheBagCoolsDownAndTheSavesAgree) {

  Session game(ntp.hostPort(), saves.path(), [](testsupport::ContentOverride& content) {
    content.Edit("items.json", [](nlohmann::json& j) {
      for (auto& item : j["Items"])
        if (item["ID"] == "bag-flowers-1") item["_BagCooldownTime"] = {{"Hours", 0}, {"Minutes", 0}, {"Seconds", kCooldownSeconds}};
    });
  });
  ASSERT_TRUE(game.t.StepUntil([&] { return game.Ready(); }, 4000));
  game.t.RunFor(0.5);
  auto& grid = *game.Grid();
  UIBags* bar = UIBags::Find();
  ASSERT_NE(bar, nullptr);
  // A new game fills the middle slot first with the world's first initial bag.
  UIBag* bag = bar->GetBag(1);
  ASSERT_NE(bag, nullptr);
  ASSERT_NE(bag->BagItem(), nullptr);
  EXPECT_EQ(bag->BagItem()->ID, "bag-flowers-1");
  const int charges = bag->BagItem()->BagCapacity();

  const int energyAtStart = Energy();
  const int itemsAtStart = ItemTiles(grid);

  // The first tap only selects the bag.
  FingerTap(game.t, *bag->gameObject());
  EXPECT_TRUE(bag->IsSelected());
  EXPECT_EQ(Energy(), energyAtStart);
  EXPECT_EQ(ItemTiles(grid), itemsAtStart);

  // Each further tap spends one energy and lands one item on the first free tile.
  std::vector<Vector2Int> dropped;
  for (int i = 0; i < charges; ++i) {
    auto* free = grid.GetRandomEmptyTile();
    ASSERT_NE(free, nullptr) << "the sample grid ran out of free tiles after " << i << " drops";
    auto* tile = dynamic_cast<Grids::WorldTileManager*>(free);
    ASSERT_NE(tile, nullptr);
    FingerTap(game.t, *bag->gameObject());
    ASSERT_TRUE(game.t.StepUntil([&] { return tile->AttachedItem() != nullptr; }, 240)) << "drop " << i;
    EXPECT_EQ(tile->TileState(), Grids::WorldGridTileState::ITEM);
    EXPECT_EQ(Energy(), energyAtStart - (i + 1));
    EXPECT_TRUE(bag->IsSelected()) << "a tap on the selected bag must keep it selected";
    dropped.push_back(free->TileIndex());
  }
  EXPECT_EQ(ItemTiles(grid), itemsAtStart + charges);

  // Out of charges: the bag cools down, and a tap now costs nothing and drops nothing.
  EXPECT_TRUE(bag->IsOnCooldown());
  FingerTap(game.t, *bag->gameObject());
  game.t.RunFor(0.5);
  EXPECT_EQ(Energy(), energyAtStart - charges);
  EXPECT_EQ(ItemTiles(grid), itemsAtStart + charges);

  // Two equal items merge into the next of their chain.
  auto [from, to] = e2e::EqualPair(grid);
  ASSERT_NE(from, nullptr);
  const ::Item* merged = from->AttachedItem()->Item()->MergeItem();
  engine::Input::Scripted().Drag(*from->TileObject(), *to->TileObject(), 8);
  ASSERT_TRUE(game.t.StepUntil([&] { return to->AttachedItem() && to->AttachedItem()->Item() == merged; }, 600));
  game.t.RunFor(1);
  // A touch that ends away from the bar lets go of the selected bag.
  EXPECT_FALSE(bag->IsSelected());

  // What the player saw is what the files hold.
  const auto player = e2e::ReadSave<PlayerData>(saves.path(), "/userPreferences.dat");
  EXPECT_EQ(SavedEnergy(player), Energy());
  ASSERT_TRUE(player._UIBagSaved);
  ASSERT_EQ(player._UIBagSaved->_UIItemBagSlots.size(), 3u);
  const auto& slot = *player._UIBagSaved->_UIItemBagSlots[1];
  EXPECT_EQ(slot._BagItemID, "bag-flowers-1");
  EXPECT_TRUE(slot._IsOnCooldown);
  EXPECT_FALSE(slot._CooldownStartTime.empty());
  EXPECT_EQ(player._UIBagSaved->_UIItemBagSlots[0]->_BagItemID, "bag-bakery-1");
  EXPECT_TRUE(player._UIBagSaved->_UIItemBagSlots[2]->_IsEmpty);

  const auto grids = e2e::ReadSave<GridsSave>(saves.path(), "/gridsData.dat");
  EXPECT_EQ(SavedItemAt(grids, to->TileIndex()), merged->ID);
  // The emptied tile may have received the merge's bonus item; the file follows the board.
  dropped.push_back(from->TileIndex());
  for (const Vector2Int index : dropped) {
    auto* tile = grid.GetTileByIndex(index);
    const std::string live = tile->AttachedItem() ? tile->AttachedItem()->Item()->ID : "";
    EXPECT_EQ(SavedItemAt(grids, index), live) << "tile " << index.x << "," << index.y;
  }

  // After its cooldown the bag drops again.
  e2e::RunInRealTime(game.t, kCooldownSeconds + 0.5);
  EXPECT_FALSE(bag->IsOnCooldown());
  const int energyBefore = Energy();
  auto* free = grid.GetRandomEmptyTile();
  ASSERT_NE(free, nullptr);
  FingerTap(game.t, *bag->gameObject());
  ASSERT_TRUE(bag->IsSelected());
  FingerTap(game.t, *bag->gameObject());
  ASSERT_TRUE(game.t.StepUntil([&] { return free->AttachedItem() != nullptr; }, 240));
  EXPECT_EQ(Energy(), energyBefore - 1);
}

// The scripted example of the README plays the same loop through the game binary.
TEST_F(BagBarE2E, TheFirstBagExamplePlaysTheCoreLoopHeadless) {
  const auto root = testpeers::ProjectRoot();
  std::string output;
  ASSERT_EQ(e2e::RunHeadlessGame(ntp.hostPort(), saves.path(), root / "tools" / "examples" / "first-bag.input", 14,
                                 output),
            0)
      << output;

  // A new game starts with full energy; eight drops spent eight of it.
  std::ifstream tuningFile(root / "content" / "database" / "tuning.json");
  const int fullEnergy = nlohmann::json::parse(tuningFile).at("_Energy_Max").get<int>();
  const auto player = e2e::ReadSave<PlayerData>(saves.path(), "/userPreferences.dat");
  EXPECT_EQ(SavedEnergy(player), fullEnergy - 8) << output;
  ASSERT_TRUE(player._UIBagSaved) << output;
  const auto& slot = *player._UIBagSaved->_UIItemBagSlots.at(1);
  EXPECT_EQ(slot._BagItemID, "bag-flowers-1");
  EXPECT_TRUE(slot._IsOnCooldown);

  // The drops took the first free tiles in row order; the flowers merged on 3,1.
  const auto grids = e2e::ReadSave<GridsSave>(saves.path(), "/gridsData.dat");
  for (const Vector2Int index : {Vector2Int{0, 0}, Vector2Int{1, 0}, Vector2Int{2, 0}, Vector2Int{3, 0},
                                 Vector2Int{4, 0}, Vector2Int{5, 0}, Vector2Int{0, 1}, Vector2Int{2, 1}})
    EXPECT_NE(SavedItemAt(grids, index), "") << "tile " << index.x << "," << index.y << "\n" << output;
  EXPECT_EQ(SavedItemAt(grids, {3, 1}), "flowers-2");
  EXPECT_TRUE(output.find("GENERATOR_DEPLETED: Flowers Bag 1") != std::string::npos) << output;
}

}  // namespace
