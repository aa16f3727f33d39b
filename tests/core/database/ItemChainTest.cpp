/*
 * Checks merge chains, the ordered lists of items in which one stage merges into the next, and the
 * items themselves. The SmallChains fixture loads a configuration where the entries of one chain
 * differ in their drop rules, and the tests ask that chain about level, duplicates, extra drops
 * and price. Extra drops take two steps: the chain first says whether an item may drop one and at
 * what chance, then GetExtraItem picks which, by weight. The list it picks from is the entry's own
 * or the global one in GameData, so the root must be loaded before any test runs. The last two
 * tests load their own folders, one to read each field back and one to reorder chains built in
 * memory.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>
#include <stdexcept>

#include "core/database/ConfigurationDatabase.h"
#include "core/database/GameData.h"
#include "core/database/content/BagLevel.h"
#include "core/database/content/Containers.h"
#include "core/database/content/ShopItem.h"
#include "tests/core/database/ContentFolder.h"
#include "tests/support/TestEngine.h"

using dbtest::ContentFolder;
using dbtest::json;
using testsupport::TestEngine;

namespace {

// Sets only the item, so all the other rules of the entry keep their built-in values.
json Entry(const char* item) { return {{"_Item", item}}; }

// Two small chains and a bag line: "plants" with a duplicate, an own extra list and an overridden
// chance, and "bags" listing a level-2 bag first.
struct SmallChains : ::testing::Test {
  TestEngine t;
  ContentFolder c;
  void SetUp() override {
    c.Write("DatabaseReferences.json",
            {{"kind", "DatabaseReferences"}, {"ID", "DatabaseReferences"}, {"_DataContainer", "Tuning"}});
    // The chance and the weights are separate numbers: 25 is how likely an extra item is at all,
    // while the weights only decide which one it is. Both weights are 0 here to show what a draw
    // does when nothing weighs anything.
    c.Write("tuning.json", {{"kind", "DataContainer"},
                            {"ID", "Tuning"},
                            {"_extraItemDropChance", 25},
                            {"_extraItemDrops", {{{"_item", "coin"}, {"_dropChance", 0}}, {{"_item", "gem"}, {"_dropChance", 0}}}}});
    // References use the ID "keep"; the itemId differs so that the two cannot be mixed up.
    c.Write("shop.json", {{"kind", "ShopItem"}, {"ID", "keep"}, {"itemId", "keep_duplicate"}});
    c.Write("levels.json", {{"kind", "BagLevelContainer"},
                            {"ID", "Levels"},
                            {"Items", {{{"ID", "L1"}, {"_Level", 1}}, {{"ID", "L2"}, {"_Level", 2}}}}});
    // The merge links run from seed to sprout to tree, and tree ends the line. stray has neither a
    // link nor a chain.
    c.Write("items.json",
            {{"kind", "ItemContainer"},
             {"ID", "Items"},
             {"Items",
              {{{"ID", "seed"}, {"_ItemCategory", "plants"}, {"_MergeItem", "sprout"}},
               {{"ID", "sprout"}, {"_ItemCategory", "plants"}, {"_MergeItem", "tree"}},
               {{"ID", "tree"}, {"_ItemCategory", "plants"}},
               {{"ID", "stray"}},
               {{"ID", "coin"}, {"_Type", "CURRENCY"}},
               {{"ID", "gem"}, {"_Type", "CURRENCY"}, {"_CurrencyType", "HARD"}},
               {{"ID", "bag"}, {"_Type", "BAG"}, {"_BagLevel", "L2"}, {"_ItemCategory", "bags"}},
               {{"ID", "bag1"}, {"_Type", "BAG"}, {"_BagLevel", "L1"}, {"_ItemCategory", "bags"}}}}});
    // The chance of 80 is set although duplicates are off, to show that the switch decides and not
    // the number.
    json seed = Entry("seed");
    seed["_CanDropDuplicate"] = false;
    seed["_Duplicate_Chance"] = 80;
    seed["_extraItemDropChance"] = 90;  // not used: the entry does not override the global chance
    json sprout = Entry("sprout");
    sprout["_CanDropDuplicate"] = true;
    sprout["_Duplicate_Chance"] = 30;
    sprout["_duplicateBuyShopItem"] = "keep";
    // Without this switch the 60 below would be ignored, as the 90 of the seed is.
    sprout["_overrideGlobalExtraItemChance"] = true;
    sprout["_extraItemDropChance"] = 60;
    sprout["_useExtraItemListFromGlobalData"] = false;
    // The coin weighs 0 and the gem 5, so a draw from this list can only give the gem.
    sprout["_extraItemsList"] = {{{"_item", "coin"}, {"_dropChance", 0}}, {{"_item", "gem"}, {"_dropChance", 5}}};
    json tree = Entry("tree");
    // The tree refuses extra items and asks for a list of its own without giving one, so that list
    // is empty.
    tree["_CanDropExtraItems"] = false;
    tree["_useExtraItemListFromGlobalData"] = false;
    // The second sprout entry is plain. A lookup that took the last match would lose the 30, the
    // 60 and the shop item, and the tests below would fail.
    c.Write("chains.json",
            {{"kind", "ItemCategoryContainer"},
             {"ID", "Chains"},
             {"Items",
              {{{"ID", "plants"}, {"_ItemInCategories", {seed, sprout, tree, Entry("sprout")}}},
               {{"ID", "bags"}, {"_ItemType", "BAG"}, {"_ItemInCategories", {Entry("bag1"), Entry("bag")}}}}}});
    // Must be set before the next line, which loads the root from this folder.
    t->settings.Set("content.dir", c.contentDir().string());
    // A fatal failure in SetUp makes the test framework skip the test body, so the tests may use
    // the root unchecked.
    ASSERT_NE(GameData::Instance()->DatabaseReferences, nullptr);
  }
  // Reads the database that GameData loaded, so these pointers equal the ones in the chains and
  // drop lists.
  const Item* I(const char* id) { return ConfigurationDatabase::Get().database().Find<Item>(id); }
  const ItemCategory* Chain(const char* id) { return ConfigurationDatabase::Get().database().Find<ItemCategory>(id); }
};

}  // namespace

TEST_F(SmallChains, LevelsCountFromOneAndABagsLevelIsItsBagLevel) {
  const ItemCategory* plants = Chain("plants");
  // The place in the list plus one: seed is at index 0, so its level is 1.
  EXPECT_EQ(plants->GetLevelOfItem(I("seed")), 1);
  EXPECT_EQ(plants->GetLevelOfItem(I("tree")), 3);
  // Listed twice: the first place counts.
  EXPECT_EQ(plants->GetLevelOfItem(I("sprout")), 2);
  // The level-2 bag is second in its chain, the level-1 bag first; both answer their bag level,
  // even when asked of a chain that does not list them.
  EXPECT_EQ(Chain("bags")->GetLevelOfItem(I("bag1")), 1);
  // In its own chain the bag's place would give 2 as well. Only this call, on a chain without the
  // bag, shows that the answer comes from the bag level.
  EXPECT_EQ(plants->GetLevelOfItem(I("bag")), 2);
  // An item that is neither a bag nor in the chain has no level, so the call throws instead of
  // returning a number that could pass for one.
  EXPECT_THROW(plants->GetLevelOfItem(I("stray")), std::logic_error);
  EXPECT_THROW(plants->GetLevelOfItem(nullptr), std::logic_error);
}

TEST_F(SmallChains, DuplicateAndExtraDropRulesComeFromTheItemsFirstEntry) {
  const ItemCategory* plants = Chain("plants");
  struct Case {
    const char* item;
    // The first part says whether the drop is allowed, the second its chance.
    std::pair<bool, float> duplicate;
    std::pair<bool, float> extra;
  };
  // A refused duplicate reports 0, so the seed's 80 disappears. A refused extra item still reports
  // its chance, as with the tree's 25, so callers have to look at the flag before they use the
  // number.
  const Case cases[] = {
      {"seed", {false, 0.0f}, {true, 25.0f}},    // no duplicate whatever its chance; the global extra chance
      {"sprout", {true, 30.0f}, {true, 60.0f}},  // its own chance overrides the global one
      {"tree", {false, 0.0f}, {false, 25.0f}},
      {"stray", {false, 0.0f}, {false, 0.0f}},  // not in the chain
  };
  for (const Case& k : cases) {
    // Comparing floats exactly works here because small whole numbers have an exact float form.
    EXPECT_EQ(plants->CanItemDropDuplicate(I(k.item)), k.duplicate) << k.item;
    EXPECT_EQ(plants->CanItemDropExtraItem(I(k.item)), k.extra) << k.item;
  }
}

TEST_F(SmallChains, TheExtraItemIsDrawnByWeightFromTheChosenList) {
  const ItemCategory* plants = Chain("plants");
  // The entry's own list: only the gem weighs anything.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(plants->GetExtraItem(I("sprout")), I("gem"));
  // The global list weighs nothing at all: its first entry wins every time.
  for (int i = 0; i < 50; ++i) EXPECT_EQ(plants->GetExtraItem(I("seed")), I("coin"));
  // An empty own list and an item outside the chain give nothing.
  EXPECT_EQ(plants->GetExtraItem(I("tree")), nullptr);
  // Callers must therefore expect a null item from a draw.
  EXPECT_EQ(plants->GetExtraItem(I("stray")), nullptr);

  // The weights are relative: 1 to 3 gives about a quarter coins. Mini-game events extend the
  // global list, so the draw reads the working list, not the tuning file.
  GameData::Instance()->extraItemDrops = {ExtraItemDrop(I("coin"), 1), ExtraItemDrop(I("gem"), 3)};
  // Counted by pointer, so a null result would get a count of its own.
  std::map<const Item*, int> counts;
  for (int i = 0; i < 4000; ++i) ++counts[plants->GetExtraItem(I("seed"))];
  // The spread of this share over 4000 draws is about 0.007, so 0.03 is more than four times that
  // and chance alone rarely fails the test.
  EXPECT_NEAR(counts[I("coin")] / 4000.0, 0.25, 0.03);
  // The two counts add up to every draw, so no draw returned null or some other item.
  EXPECT_EQ(counts[I("coin")] + counts[I("gem")], 4000);
}

TEST_F(SmallChains, ADuplicatesPriceIsItsEntrysShopItem) {
  const ItemCategory* plants = Chain("plants");
  EXPECT_EQ(plants->GetDuplicatePrice(I("sprout")),
            (std::pair<bool, const ShopItem*>{true, ConfigurationDatabase::Get().database().Find<ShopItem>("keep")}));
  // The flag tells whether the item is in the chain, not whether it has a price: seed is listed
  // but names no shop item.
  EXPECT_EQ(plants->GetDuplicatePrice(I("seed")), (std::pair<bool, const ShopItem*>{true, nullptr}));
  // Has to be checked before the next call, which is the one that logs the error.
  EXPECT_FALSE(t.log().Contains("not in category"));
  EXPECT_EQ(plants->GetDuplicatePrice(I("stray")), (std::pair<bool, const ShopItem*>{false, nullptr}));
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Error, "This item duplicate is not in category!"));
}

TEST_F(SmallChains, AnItemKnowsItsKindRulesAndTheGeneratorsRunningCount) {
  const Item* bag = I("bag");
  EXPECT_EQ(bag->Type(), ItemType::BAG);
  EXPECT_EQ(bag->BagLevel()->Level(), 2);
  // The bag names no merge item, and that alone makes it the last stage; its bag level plays no
  // part.
  EXPECT_TRUE(bag->IsMaxMerge());
  EXPECT_FALSE(I("seed")->IsMaxMerge());
  EXPECT_EQ(I("gem")->CurrencyType(), CurrencyType::HARD);
  // Nothing set: the built-in rules of a new asset.
  const Item* seed = I("seed");
  EXPECT_EQ(seed->CurrencyType(), CurrencyType::SOFT);
  EXPECT_EQ(seed->CurrencyToGive(), 1);
  EXPECT_EQ(seed->BagCapacity(), 5);
  EXPECT_EQ(seed->Chest_DropCount(), 5);
  EXPECT_EQ(seed->Wand_UseCount(), 3);
  EXPECT_EQ(seed->WandCooldownTime(), 60);
  EXPECT_FLOAT_EQ(seed->BombExplosionTime(), 5.0f);
  EXPECT_FLOAT_EQ(seed->BombSpawnCooldownTime(), 10.0f);
  EXPECT_FLOAT_EQ(seed->BasicItemCategoryToDropChance(), 50.0f);
  EXPECT_FLOAT_EQ(seed->RareItemCategoryToDropChance(), 50.0f);
  EXPECT_FLOAT_EQ(seed->EnergyItemCategoryToDropChance(), 50.0f);
  // The soft currency chance starts at 0, unlike the three above, so it has to be set in content
  // to have any effect.
  EXPECT_FLOAT_EQ(seed->SoftCurrencyCategoryToDropChance(), 0.0f);
  EXPECT_EQ(seed->BagCooldownTime().GetWholeSeconds(), 0);
  // The generator counts basic drops on the shared, loaded asset.
  EXPECT_EQ(bag->BasicItemDropCount(), 0);
  // The same name reads without an argument and writes with one. It writes through a const
  // pointer, so a const Item is not frozen: its count can change while others hold it.
  bag->BasicItemDropCount(4);
  // A second lookup sees the new count because both pointers lead to one object.
  EXPECT_EQ(I("bag")->BasicItemDropCount(), 4);
}

TEST(ItemContent, EveryFieldIsReadFromItsKey) {
  ContentFolder c;
  c.Write("levels.json", {{"kind", "BagLevelContainer"}, {"ID", "Levels"}, {"Items", {{{"ID", "L3"}, {"_Level", 3}}}}});
  // The references form a circle: drops lists coin, and coin names drops as its category. Links
  // can only be filled in once the assets on both sides exist.
  c.Write("chains.json",
          {{"kind", "ItemCategoryContainer"},
           {"ID", "Chains"},
           {"Items",
            {{{"ID", "drops"},
              {"unlockedPrize", 7},
              {"MergeOrderStatus", true},
              {"_ItemInCategories", {{{"_Item", "coin"}, {"_DropByBagLevel", {{{"_BagLevel", "L3"}, {"_DropChance", 12.5}}}}}}}},
             {{"ID", "rare"}}}}});
  // The values differ from the built-in ones checked in the test above, such as a capacity of 12
  // against 5, so a key that is not read shows up as a failure.
  c.Write("items.json",
          {{"kind", "ItemContainer"},
           {"ID", "Items"},
           {"Items",
            {{{"ID", "coin"}, {"_Type", "CURRENCY"}, {"_ItemCategory", "drops"}},
             {{"ID", "bag"},
              {"_Type", "BAG"},
              {"_CurrencyToGive", 9},
              {"_UICurrencyCount", 8},
              {"_BagCapacity", 12},
              {"_BagCooldownTime", {{"Hours", 1}, {"Minutes", 2}, {"Seconds", 3}}},
              {"_Chest_DropCount", 4},
              {"_Wand_UseCount", 2},
              {"_WandCooldownTime", 30},
              {"_BombExplosionTime", 7.5},
              {"_BombSpawnCooldownTime", 90},
              {"_CurrencyItemWithPercent", {{{"_Item", "coin"}, {"_DropChance", 70}}}},
              {"_BagLevel", "L3"},
              {"_BasicItemCategoryToDrop", "drops"},
              {"_BasicItemCategoryToDropChance", 80},
              {"_RareItemCategoryToDrop", "rare"},
              {"_RareItemCategoryToDropChance", 20},
              {"_RareItemBonusChanceIncrease", 2},
              {"_RareItemMaxBonusChanceIncrease", 10},
              {"_SoftCurrencyCategoryToDropChance", 5},
              {"_EnergyItemCategoryToDropChance", 15},
              {"_UnlockedPrize", 11}}}}});
  auto db = c.Load();
  const Item* bag = db->Find<Item>("bag");
  const Item* coin = db->Find<Item>("coin");
  EXPECT_EQ(bag->CurrencyToGive(), 9);
  EXPECT_EQ(bag->UICurrencyCount(), 8);
  EXPECT_EQ(bag->BagCapacity(), 12);
  // 1 hour, 2 minutes and 3 seconds: 3600 + 120 + 3 = 3723.
  EXPECT_EQ(bag->BagCooldownTime().GetWholeSeconds(), 3723);
  EXPECT_EQ(bag->Chest_DropCount(), 4);
  EXPECT_EQ(bag->Wand_UseCount(), 2);
  EXPECT_EQ(bag->WandCooldownTime(), 30);
  EXPECT_FLOAT_EQ(bag->BombExplosionTime(), 7.5f);
  EXPECT_FLOAT_EQ(bag->BombSpawnCooldownTime(), 90.0f);
  // Guards the [0] in the next two lines.
  ASSERT_EQ(bag->CurrencyItemWithPercent().size(), 1u);
  EXPECT_EQ(bag->CurrencyItemWithPercent()[0].Item(), coin);
  EXPECT_FLOAT_EQ(bag->CurrencyItemWithPercent()[0].DropChance(), 70.0f);
  EXPECT_EQ(bag->BagLevel()->Level(), 3);
  EXPECT_EQ(bag->BasicItemCategoryToDrop(), db->Find<ItemCategory>("drops"));
  EXPECT_FLOAT_EQ(bag->BasicItemCategoryToDropChance(), 80.0f);
  EXPECT_EQ(bag->RareItemCategoryToDrop(), db->Find<ItemCategory>("rare"));
  EXPECT_FLOAT_EQ(bag->RareItemCategoryToDropChance(), 20.0f);
  EXPECT_FLOAT_EQ(bag->RareItemBonusChanceIncrease(), 2.0f);
  EXPECT_FLOAT_EQ(bag->RareItemMaxBonusChanceIncrease(), 10.0f);
  EXPECT_FLOAT_EQ(bag->SoftCurrencyCategoryToDropChance(), 5.0f);
  EXPECT_FLOAT_EQ(bag->EnergyItemCategoryToDropChance(), 15.0f);
  EXPECT_EQ(bag->UnlockedPrize(), 11);

  const ItemCategory* drops = db->Find<ItemCategory>("drops");
  // A chain reads this from "unlockedPrize", an item from "_UnlockedPrize"; the two spellings are
  // not interchangeable in content.
  EXPECT_EQ(drops->UnlockedPrize(), 7);
  EXPECT_TRUE(drops->MergeOrderStatus);
  const auto& rows = drops->ItemInCategories()[0].DropByBagLevel();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].BagLevel(), db->Find<BagLevel>("L3"));
  EXPECT_FLOAT_EQ(rows[0].DropChance(), 12.5f);
  // The content does not set this colour, so white is the built-in one.
  EXPECT_EQ(rows[0].ColorOfDropChance, engine::Color::White());
  // The entry sets no category in the content, yet it answers drops, which is both the chain that
  // holds it and the category coin names.
  EXPECT_EQ(drops->ItemInCategories()[0].ItemCategory(), drops);
}

TEST(ItemChainReorder, PutsEntriesInMergeOrderOrLeavesABrokenChainAlone) {
  TestEngine t;
  ContentFolder c;
  // Only the merge links matter for reordering, so the items name no category.
  c.Write("items.json", {{"kind", "ItemContainer"},
                         {"ID", "Items"},
                         {"Items",
                          {{{"ID", "seed"}, {"_MergeItem", "sprout"}},
                           {{"ID", "sprout"}, {"_MergeItem", "tree"}},
                           {{"ID", "tree"}},
                           {{"ID", "stray"}}}}});
  // Must outlive the chains below, whose entries point at its items.
  auto db = c.Load();
  struct Case {
    const char* what;
    json entries;
    const char* type;
    bool statusBefore;
    std::vector<std::string> after;  // "" for an empty entry
    bool statusAfter;
    bool warned;
  };
  const json none = json::object();
  // A reorder needs the stage that merges into nothing, then finds what merges into it, and so on
  // back to the start: tree, sprout, seed. Empty entries drop out on the way. In the second case
  // stray cannot be linked to the line, so the old order stays. In the third, sprout merges into a
  // tree that is not listed, so there is no last stage, and a status that was true turns false.
  const Case cases[] = {
      {"shuffled, with an empty entry", {Entry("tree"), Entry("seed"), none, Entry("sprout")}, "BASIC", false,
       {"seed", "sprout", "tree"}, true, false},
      {"two last stages: the first is taken, the other breaks the line",
       {Entry("sprout"), Entry("tree"), Entry("stray"), Entry("seed")}, "BASIC", false,
       {"sprout", "tree", "stray", "seed"}, false, false},
      {"no last stage", {Entry("sprout"), Entry("seed")}, "BASIC", true, {"sprout", "seed"}, false, true},
      {"a bag line is never reordered", {Entry("tree"), Entry("seed")}, "BAG", false, {"tree", "seed"}, false, false},
  };
  for (const Case& k : cases) {
    // The log is shared by all cases, so a warning from an earlier one would otherwise count for
    // this one.
    t.log().Clear();
    const json object = {{"_ItemType", k.type}, {"MergeOrderStatus", k.statusBefore}, {"_ItemInCategories", k.entries}};
    ItemCategory chain;
    // The chain is filled straight from memory and is not part of the database, which serves only
    // to resolve the item IDs.
    chain.Read(AssetReader(*db, object, "test chain"));
    chain.ReorderDropInMergingOrder();
    std::vector<std::string> ids;
    // An empty entry is recorded as "", so one that survived the reorder would show up in the
    // comparison.
    for (const ItemInCategory& e : chain.ItemInCategories()) ids.push_back(e.Item() ? e.Item()->ID : "");
    EXPECT_EQ(ids, k.after) << k.what;
    EXPECT_EQ(chain.MergeOrderStatus, k.statusAfter) << k.what;
    EXPECT_EQ(t.log().Contains(engine::LogLevel::Warning, "Last merging item not found"), k.warned) << k.what;
  }
}
