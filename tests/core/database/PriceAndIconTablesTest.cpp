/*
 * Checks how prices, speed-up costs, icons and chain levels are looked up, using a small content
 * set made for the purpose. The fixture writes JSON files into a content folder, loads them into a
 * database, and the tests then fetch tables and items from it by ID. The data leaves gaps on
 * purpose, such as a level without a price or a currency without an icon, so that the answers for
 * missing entries are tested too. The icon tests also read the engine's log, so they check that it
 * is empty before they make a lookup that logs an error.
 */
#include <gtest/gtest.h>

#include "core/database/ExtraIcons.h"
#include "core/database/GeneratorSpeedUpPrices.h"
#include "core/database/ItemPrices.h"
#include "core/database/content/Containers.h"
#include "core/database/content/ItemIconSource.h"
#include "tests/core/database/ContentFolder.h"
#include "tests/support/TestEngine.h"

using dbtest::ContentFolder;
using dbtest::json;
using engine::LogLevel;

namespace {

// A chain of four flowers, a two-level bag, a coin chest and a gem; prices for levels 1 to 3,
// a speed-up price for bag level 1 only, icons for soft chests and hard currency only.
struct Tables : ::testing::Test {
  // Members are destroyed in reverse order, so the database goes first, then the folder it was
  // loaded from, and the engine last.
  testsupport::TestEngine t;
  ContentFolder c;
  std::unique_ptr<Database> db;

  // The files refer to one another by ID, so they are all written before the single Load at the
  // end.
  void SetUp() override {
    c.Write("sprites.json", {{"kind", "SpriteTable"},
                             {"Sprites", {{{"key", "chest"}}, {{"key", "gem"}}, {{"key", "gem-big"}}}}});
    c.Write("bagLevels.json", {{"kind", "BagLevelContainer"},
                               {"ID", "BagLevels"},
                               {"Items", {{{"ID", "L1"}, {"_Level", 1}}, {{"ID", "L2"}, {"_Level", 2}}}}});
    // Items and chains name each other: an item gives its chain in _ItemCategory, and the chain
    // lists the item again. A new item needs both entries.
    json items = json::array();
    for (int i = 1; i <= 4; ++i) items.push_back({{"ID", "f" + std::to_string(i)}, {"_ItemCategory", "flowers"}});
    items.push_back({{"ID", "bag1"}, {"_Type", "BAG"}, {"_BagLevel", "L1"}, {"_ItemCategory", "bags"}});
    items.push_back({{"ID", "bag2"}, {"_Type", "BAG"}, {"_BagLevel", "L2"}, {"_ItemCategory", "bags"}});
    // This item names no chain and no chain lists it, which makes it the case of an item without a
    // level.
    items.push_back({{"ID", "loose"}});
    items.push_back({{"ID", "coinChest"}, {"_Type", "CHEST"}, {"_CurrencyType", "SOFT"}});
    items.push_back({{"ID", "gemChest"}, {"_Type", "CHEST"}, {"_CurrencyType", "HARD"}});
    items.push_back({{"ID", "gem"}, {"_Type", "CURRENCY"}, {"_CurrencyType", "HARD"}});
    items.push_back({{"ID", "coin"}, {"_Type", "CURRENCY"}, {"_CurrencyType", "SOFT"}});
    items.push_back({{"ID", "wand"}, {"_Type", "WAND"}});
    c.Write("items.json", {{"kind", "ItemContainer"}, {"ID", "Items"}, {"Items", items}});
    c.Write("chains.json",
            {{"kind", "ItemCategoryContainer"},
             {"ID", "Chains"},
             {"Items",
              {{{"ID", "flowers"},
                {"_ItemInCategories", {{{"_Item", "f1"}}, {{"_Item", "f2"}}, {{"_Item", "f3"}}, {{"_Item", "f4"}}}}},
               {{"ID", "bags"}, {"_ItemType", "BAG"}, {"_ItemInCategories", {{{"_Item", "bag1"}}, {{"_Item", "bag2"}}}}}}}});
    c.Write("prices.json", {{"kind", "ItemPrices"},
                            {"ID", "Prices"},
                            {"_ItemPrices",
                             {{{"_ItemLevel", 1}, {"_Price", 2}},
                              {{"_ItemLevel", 2}, {"_Price", 5}},
                              {{"_ItemLevel", 2}, {"_Price", 99}},
                              {{"_ItemLevel", 3}, {"_Price", 9}}}}});
    c.Write("speedUp.json", {{"kind", "GeneratorSpeedUpPrices"},
                             {"ID", "SpeedUp"},
                             {"_BagLevelPrices", {{{"_BagLevel", "L1"}, {"_SpeedUpPrice", 5}}}}});
    c.Write("icons.json", {{"kind", "ExtraIcons"},
                           {"ID", "Icons"},
                           {"Name", "Icons"},
                           {"_IconItemTypes",
                            {{{"_ItemTypeForIcon", "CHEST"}, {"_CurrencyType", "SOFT"}, {"_Sprite", "chest"}},
                             {{"_ItemTypeForIcon", "CURRENCY"},
                              {"_CurrencyType", "HARD"},
                              {"_Sprite", "gem"},
                              {"_BigSprite", "gem-big"}}}}});
    db = c.Load();
  }
  const Item* I(const char* id) const { return db->Find<Item>(id); }
};

}  // namespace

// The price is found in two steps, from item to level and from level to row. Item f3 is third in
// its chain, so it takes the level 3 row and sells for 9. A missing row, a missing level and a
// null item all give 0.
TEST_F(Tables, AnItemSellsForThePriceOfItsLevel) {
  const ItemPrices& prices = *db->Find<ItemPrices>("Prices");
  const struct {
    const char* item;
    int price;
  } cases[] = {
      {"f1", 2}, {"f2", 5},       // the first row of a level wins
      {"f3", 9}, {"f4", 0},       // level 4 has no row
      {"bag2", 5},                // a bag's level is its bag level
      {"loose", 0},               // an item in no chain has no level
  };
  for (const auto& k : cases) EXPECT_EQ(prices.GetItemPrice(I(k.item)), k.price) << k.item;
  EXPECT_EQ(prices.GetItemPrice(nullptr), 0);
}

TEST_F(Tables, ASpeedUpCostsTheShareOfTheCooldownLeftRoundedUp) {
  const GeneratorSpeedUpPrices& prices = *db->Find<GeneratorSpeedUpPrices>("SpeedUp");
  EXPECT_EQ(prices.GetSpeedUpPrice(I("bag1"), 0.5f), std::make_pair(true, 3));
  EXPECT_EQ(prices.GetSpeedUpPrice(I("bag1"), 0.01f), std::make_pair(true, 1));
  EXPECT_EQ(prices.GetSpeedUpPrice(I("bag1"), 1.0f), std::make_pair(true, 5));
  EXPECT_EQ(prices.GetSpeedUpPrice(I("bag1"), 0.0f), std::make_pair(true, 0));
  // Bag level 2 has no row, so the first value is false. The 100 beside it is the fallback number
  // that comes with that answer.
  EXPECT_EQ(prices.GetSpeedUpPrice(I("bag2"), 0.5f), std::make_pair(false, 100));
}

TEST_F(Tables, IconsComeByCurrencyAndAMissingOneIsLoggedWithTheTable) {
  const ExtraIcons& icons = *db->Find<ExtraIcons>("Icons");
  EXPECT_EQ(icons.GetChestIcon(CurrencyType::SOFT), db->FindSprite("chest"));
  EXPECT_EQ(icons.GetCurrencyIcon(CurrencyType::HARD, false), db->FindSprite("gem"));
  EXPECT_EQ(icons.GetCurrencyIcon(CurrencyType::HARD, true), db->FindSprite("gem-big"));
  // This has to stand before the lookups below, which write to the same log; it shows that
  // successful lookups log nothing.
  EXPECT_TRUE(t.log().Lines().empty());

  // The table has a chest row for SOFT only. A missing icon gives null and an error that starts
  // with the table's name in brackets.
  EXPECT_EQ(icons.GetChestIcon(CurrencyType::HARD), nullptr);
  EXPECT_TRUE(t.log().Contains(LogLevel::Error, "[Icons]No chest icon found"));
  EXPECT_EQ(icons.GetCurrencyIcon(CurrencyType::SOFT, true), nullptr);
  EXPECT_TRUE(t.log().Contains(LogLevel::Error, "[Icons]No currency icon found"));
}

// Chests and currencies take their icon from the table by currency, and the other kinds tried here
// ask ItemIconSource by item ID. The flag for a big picture matters for the gem, which gets
// gem-big.
TEST_F(Tables, AnItemsIconFollowsItsKind) {
  const ExtraIcons& icons = *db->Find<ExtraIcons>("Icons");
  engine::Sprite own;
  own.key = "own";
  auto ownIcon = std::make_shared<const engine::Sprite>(own);
  // Only f1 has an icon of its own, so f2, the wand and the bag show what happens when the source
  // returns null.
  ItemIconSource::Get().lookup = [&](const std::string& id) { return id == "f1" ? ownIcon : nullptr; };
  EXPECT_EQ(icons.GetItemIcon(I("coinChest"), true), db->FindSprite("chest"));
  EXPECT_EQ(icons.GetItemIcon(I("gem"), true), db->FindSprite("gem-big"));
  EXPECT_EQ(icons.GetItemIcon(I("f1"), false), ownIcon);
  EXPECT_EQ(icons.GetItemIcon(I("f2"), false), nullptr);
  EXPECT_EQ(icons.GetItemIcon(I("wand"), false), nullptr);
  EXPECT_EQ(icons.GetItemIcon(I("bag1"), false), nullptr);
  EXPECT_EQ(icons.GetItemIcon(nullptr, false), nullptr);
  // A null item or an item without its own icon gives null silently. Only the table lookup for the
  // chest below logs an error, so the order of these checks matters.
  EXPECT_TRUE(t.log().Lines().empty());
  EXPECT_EQ(icons.GetItemIcon(I("gemChest"), false), nullptr);
  EXPECT_TRUE(t.log().Contains(LogLevel::Error, "[Icons]No chest icon found"));
}

// A level is the item's place in the chain, counted from 1, so the fourth flower is level 4.
TEST_F(Tables, AChainKnowsTheLevelOfEveryItemItLists) {
  const ItemCategory& flowers = *db->Find<ItemCategory>("flowers");
  EXPECT_EQ(flowers.GetLevelOfItem(I("f1")), 1);
  EXPECT_EQ(flowers.GetLevelOfItem(I("f4")), 4);
  // The flower chain does not list this bag, yet it answers with the bag's own bag level.
  EXPECT_EQ(flowers.GetLevelOfItem(I("bag2")), 2);
  // Asking for the level of an item in no chain throws, whereas GetItemPrice returns 0 for that
  // same item.
  EXPECT_THROW(flowers.GetLevelOfItem(I("loose")), std::logic_error);
}
