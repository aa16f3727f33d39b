/*
 * Checks what the items in the player's backpack are worth when sold, and how that worth is paid
 * out. The fixture writes a small set of content files, points the engine's content setting at
 * them and then works on the backpack rows held in the live save. Each test fills those rows and
 * asks the currency manager for their value, or for its decision whether a popup should be shown.
 * The results are read from the returned pair, the row states, the balances, the raised events and
 * the saved files. The event hub is shared by the whole process, so it is cleared before and after
 * each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameAction.h"
#include "core/database/GameData.h"
#include "core/save/UserPreferences.h"
#include "progression/currencies/CurrencyManager.h"
#include "tests/core/database/ContentFolder.h"
#include "tests/progression/PlayerFile.h"
#include "tests/support/SavedFiles.h"
#include "tests/support/TestEngine.h"

using Currencies::CurrencyManager;
using dbtest::json;
using Grids::BackpackGridTileState;

namespace {

// Coins worth 5, energy worth 3, gems worth 10, stars worth 4, and a two-level flower chain that
// sells for 7 and 20.
struct BackpackSale : ::testing::Test {
  // Declared first, so the engine exists before the other members are built and is destroyed after
  // them.
  testsupport::TestEngine t;
  dbtest::ContentFolder content;
  CurrencyManager* manager = nullptr;
  std::shared_ptr<BackpackGridTileSave> backpack;

  // The order matters: the content files and the content.dir setting are in place before GameData
  // is asked for its references, and the currencies are set up before a test reads a balance.
  void SetUp() override {
    GameAction::ClearAll();
    // The three container values must equal the ID fields of the files written below: Items,
    // Chains and Prices.
    content.Write("DatabaseReferences.json", {{"kind", "DatabaseReferences"},
                                              {"ID", "DatabaseReferences"},
                                              {"_ItemContainer", "Items"},
                                              {"_ItemCategoryContainer", "Chains"},
                                              {"_ItemPrices", "Prices"}});
    content.Write("items.json",
                  {{"kind", "ItemContainer"},
                   {"ID", "Items"},
                   {"Items",
                    {{{"ID", "coins"}, {"_Type", "CURRENCY"}, {"_CurrencyType", "SOFT"}, {"_CurrencyToGive", 5}},
                     {{"ID", "battery"}, {"_Type", "CURRENCY"}, {"_CurrencyType", "ENERGY"}, {"_CurrencyToGive", 3}},
                     {{"ID", "gems"}, {"_Type", "CURRENCY"}, {"_CurrencyType", "HARD"}, {"_CurrencyToGive", 10}},
                     {{"ID", "star"}, {"_Type", "CURRENCY"}, {"_CurrencyType", "STARS"}, {"_CurrencyToGive", 4}},
                     {{"ID", "bud"}, {"_ItemCategory", "flowers"}},
                     {{"ID", "rose"}, {"_ItemCategory", "flowers"}}}}});
    // An item's place in the chain gives its level: bud is first and so level 1, rose is second
    // and so level 2.
    content.Write("chains.json", {{"kind", "ItemCategoryContainer"},
                                  {"ID", "Chains"},
                                  {"Items", {{{"ID", "flowers"}, {"_ItemInCategories", {{{"_Item", "bud"}}, {{"_Item", "rose"}}}}}}}});
    // Levels count from 1 here, so bud finds the price 7 and rose the price 20.
    content.Write("prices.json", {{"kind", "ItemPrices"},
                                  {"ID", "Prices"},
                                  {"_ItemPrices", {{{"_ItemLevel", 1}, {"_Price", 7}}, {{"_ItemLevel", 2}, {"_Price", 20}}}}});
    t->settings.Set("content.dir", content.contentDir().string());
    // Stops the setup early if the content did not load, as the price lookups in the tests would
    // have nothing to work on.
    ASSERT_NE(GameData::Instance()->DatabaseReferences, nullptr);

    auto* prefs = UserPreferences::Instance();
    prefs->canSave(true);
    // Coins and gems start at 0 and energy at 2, so a payment of 3 energy shows as 5 and cannot be
    // mistaken for the sale value itself.
    prefs->playerData()->FirstSetupCurrency(0, 0, 2);
    // This is the backpack of the live save, not a copy, so the rows set by Fill are the rows the
    // manager reads and changes.
    backpack = prefs->gridsSave()->_BackpackGridTileSave;
    manager = CurrencyManager::Instance();
  }
  void TearDown() override { GameAction::ClearAll(); }

  // Replaces the rows in memory without writing the save. Tiles are laid out along y 0 with x
  // counting up from 0, so each row has its own position.
  void Fill(const std::vector<std::pair<BackpackGridTileState, std::string>>& rows) {
    backpack->_GridTilesForSave.clear();
    int x = 0;
    for (const auto& [state, id] : rows)
      backpack->_GridTilesForSave.push_back(
          std::make_shared<GridTileForSave<BackpackGridTileState>>(Vector2Int{x++, 0}, state, id));
  }
  // Copies the states in row order, so that a whole backpack can be compared in one expectation.
  std::vector<BackpackGridTileState> States() const {
    std::vector<BackpackGridTileState> out;
    for (const auto& row : backpack->_GridTilesForSave) out.push_back(row->_State);
    return out;
  }
};

constexpr auto ITEM = BackpackGridTileState::ITEM;
constexpr auto EMPTY = BackpackGridTileState::EMPTY;
constexpr auto LOCKED = BackpackGridTileState::LOCKED;

}  // namespace

TEST_F(BackpackSale, OnlyItemRowsCountAndEachKindPaysInItsOwnWay) {
  struct Case {
    const char* what;
    std::vector<std::pair<BackpackGridTileState, std::string>> rows;
    // Coins come first and energy second, the same order as in the pair the manager returns.
    std::pair<int, int> value;
  };
  // The flower case adds 7 + 20 + 20 = 47 coins. In the mixed case only the bud counts, although
  // the empty row still names a rose and the locked one coins. An unknown id adds nothing and does
  // not stop the coins after it from counting.
  const std::vector<Case> cases = {
      {"coins, energy and gems", {{ITEM, "coins"}, {ITEM, "battery"}, {ITEM, "gems"}}, {5, 3}},
      {"gems and stars are worth nothing", {{ITEM, "gems"}, {ITEM, "star"}}, {0, 0}},
      {"other items sell by their chain level", {{ITEM, "bud"}, {ITEM, "rose"}, {ITEM, "rose"}}, {47, 0}},
      {"empty and locked rows keep their old ids", {{EMPTY, "rose"}, {LOCKED, "coins"}, {ITEM, "bud"}}, {7, 0}},
      {"an item the content no longer has", {{ITEM, "retired-item"}, {ITEM, "coins"}}, {5, 0}},
      {"an empty backpack", {}, {0, 0}},
  };
  for (const Case& c : cases) {
    Fill(c.rows);
    EXPECT_EQ(manager->CalculateCurrencyFromSoldItems(), c.value) << c.what;
  }
}

// The coin part of the value decides: with 5 coins to show, the manager returns true and leaves
// both the rows and the energy balance of 2 alone.
TEST_F(BackpackSale, WithCoinsToShowThePopupPaysLaterAndNothingChangesYet) {
  Fill({{ITEM, "coins"}, {ITEM, "battery"}, {LOCKED, "-"}});
  const auto [show, value] = manager->CanShowSoldItemsPanel();
  EXPECT_TRUE(show);
  EXPECT_EQ(value, std::make_pair(5, 3));
  EXPECT_EQ(States(), (std::vector{ITEM, ITEM, LOCKED}));
  EXPECT_EQ(manager->GetCurrencyCount(CurrencyType::ENERGY), 2);
}

// With a coin part of 0 there is nothing to show, so the same call does the whole sale itself: it
// empties the item rows, adds the energy, saves and announces.
TEST_F(BackpackSale, WithoutCoinsTheBackpackIsEmptiedAndTheEnergyPaidAtOnce) {
  Fill({{ITEM, "gems"}, {ITEM, "battery"}, {LOCKED, "-"}});
  std::vector<std::pair<CurrencyType, int>> added;
  // The handler writes to a local vector, so it must not be raised once the test body has ended;
  // TearDown removes it.
  GameAction::CurrencyAdded.Add([&](CurrencyType type, int n) { added.emplace_back(type, n); });

  const auto [show, value] = manager->CanShowSoldItemsPanel();
  EXPECT_FALSE(show);
  EXPECT_EQ(value, std::make_pair(0, 3));
  // Only item rows become empty. The locked row stays locked, as emptying it would open a tile the
  // player does not have yet.
  EXPECT_EQ(States(), (std::vector{EMPTY, EMPTY, LOCKED}));
  EXPECT_EQ(backpack->_GridTilesForSave[0]->_ItemID, "gems") << "the id stays in the row";
  EXPECT_EQ(manager->GetCurrencyCount(CurrencyType::ENERGY), 5);
  EXPECT_EQ(added, (std::vector<std::pair<CurrencyType, int>>{{CurrencyType::ENERGY, 3}}));
  // The emptied backpack is on disk with the energy.
  {
    // Reads the file back instead of the live object, which would look right even if nothing had
    // been written.
    const auto file = testsupport::ReadSavedFile<GridsSave>(t.dataDir() / "gridsData.dat");
    ASSERT_TRUE(file);
    const GridsSave& saved = *file;
    ASSERT_TRUE(saved._BackpackGridTileSave);
    ASSERT_EQ(saved._BackpackGridTileSave->_GridTilesForSave.size(), 3u);
    EXPECT_EQ(saved._BackpackGridTileSave->_GridTilesForSave[1]->_State, EMPTY);
  }
  // The start balance 2 plus the 3 from the battery, this time taken from the player's file.
  EXPECT_EQ(progressiontest::SavedCount(t, CurrencyType::ENERGY), 5);

  // A backpack of gems alone is worth (0, 0): emptied, no popup, still announced.
  Fill({{ITEM, "gems"}});
  // The handler is still registered, so the earlier entry has to go before the next sale is
  // recorded.
  added.clear();
  EXPECT_FALSE(manager->CanShowSoldItemsPanel().first);
  EXPECT_EQ(States(), (std::vector{EMPTY}));
  EXPECT_EQ(added, (std::vector<std::pair<CurrencyType, int>>{{CurrencyType::ENERGY, 0}}));
}
