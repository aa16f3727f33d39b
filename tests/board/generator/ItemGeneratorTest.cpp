/*
 * Drives the item generator through global game events and checks what ends up on the tiles, in
 * the save rows and in the log. Each test begins with Content, which writes the JSON content,
 * builds a bar with one bag and adds the listeners; it then lays tiles, raises a drop, chest or
 * merge event and reads the board back. Bag and chest drops are read right after their event,
 * while merge tests step the engine first. Where an item is drawn, the weights leave a single
 * possible outcome, so no test depends on luck.
 */
#include "board/generator/ItemGenerator.h"

#include <gtest/gtest.h>

#include "board/bagbar/UIBag.h"
#include "board/bagbar/UIBags.h"
#include "core/UI_Actions.h"
#include "core/database/content/ItemCategory.h"
#include "core/save/records/PlayerData.h"
#include "engine/ui/RectTransform.h"
#include "core/database/GameData.h"
#include "tests/board/support/BoardFixture.h"

namespace boardtest {
namespace {

using dbtest::json;

// A chance table with one row, for lvl1, the level Content gives the bag; json::array keeps it a
// list even though it has a single entry.
json Drop(double chance) { return json::array({{{"_BagLevel", "lvl1"}, {"_DropChance", chance}}}); }

class ItemGeneratorTest : public BoardFixture {
 protected:
  ItemGenerator* gen = nullptr;
  UIBag* bag = nullptr;
  UIBags* bar = nullptr;
  // Every Content call adds another listener that raises this count, so a test that reads it calls
  // Content once.
  int generated = 0;
  int luckyTexts = 0;

  // A bag of level 1 dropping from the plants (basic) and gems (rare) chains; `seed3` a rare
  // weight, `seed2` leaves a sure duplicate, `seed1` and `seed2` a sure extra item from `extras`.
  void Content(double basic, double rare, double step, double limit, json extras, double seed3Drop = 0) {
    content.Write("levels.json", {{"kind", "BagLevelContainer"}, {"ID", "Levels"}, {"Items", {{{"ID", "lvl1"}, {"_Level", 1}}}}});
    // seed3 and ruby2 name no merge item and so end their chains. The coin names plants as its
    // category, yet the plants list below has no entry for it.
    content.Write("items.json",
                  {{"kind", "ItemContainer"},
                   {"ID", "Items"},
                   {"Items",
                    {{{"ID", "seed1"}, {"_MergeItem", "seed2"}, {"_ItemCategory", "plants"}},
                     {{"ID", "seed2"}, {"_MergeItem", "seed3"}, {"_ItemCategory", "plants"}},
                     {{"ID", "seed3"}, {"_ItemCategory", "plants"}},
                     {{"ID", "ruby1"}, {"_MergeItem", "ruby2"}, {"_ItemCategory", "gems"}},
                     {{"ID", "ruby2"}, {"_ItemCategory", "gems"}},
                     {{"ID", "coin"}, {"_Type", "CURRENCY"}, {"_CurrencyType", "SOFT"}, {"_ItemCategory", "plants"}},
                     {{"ID", "chest"}, {"_Type", "CHEST"}, {"_CurrencyItemWithPercent", {{{"_Item", "coin"}, {"_DropChance", 100}}}}},
                     {{"ID", "emptychest"}, {"_Type", "CHEST"}},
                     {{"ID", "wand"}, {"_Type", "WAND"}, {"_Wand_UseCount", 3}},
                     {{"ID", "bomb"}, {"_Type", "BOMB"}, {"_BombExplosionTime", 100.0}, {"_BombSpawnCooldownTime", 600.0}},
                     {{"ID", "gen"},
                      {"_Type", "BAG"},
                      {"_BagLevel", "lvl1"},
                      {"_BasicItemCategoryToDrop", "plants"},
                      {"_BasicItemCategoryToDropChance", basic},
                      {"_RareItemCategoryToDrop", "gems"},
                      {"_RareItemCategoryToDropChance", rare},
                      {"_RareItemBonusChanceIncrease", step},
                      {"_RareItemMaxBonusChanceIncrease", limit}}}}});
    // Builds one chain entry and lets `more` add to or replace its fields. Only seed1 gets weight
    // 100. The comparison goes through std::string because comparing two char pointers would
    // compare addresses, not text.
    auto extra = [&](const char* id, json more) {
      json e = {{"_Item", id}, {"_DropByBagLevel", Drop(id == std::string("seed1") ? 100 : 0)}};
      e.update(more);
      return e;
    };
    // The entry brings its own chance of 100 and its own list, so the extra item does not depend
    // on the global tuning.
    json sure = {{"_overrideGlobalExtraItemChance", true},
                 {"_extraItemDropChance", 100},
                 {"_useExtraItemListFromGlobalData", false},
                 {"_extraItemsList", extras}};
    // seed2 gets the sure duplicate on top of the sure extra, which lets one merge put the two
    // bonuses in competition.
    json seed2 = sure;
    seed2.update({{"_CanDropDuplicate", true}, {"_Duplicate_Chance", 100}});
    // seed1 must stay the first entry, because one test edits entry 0. seed3 has neither duplicate
    // nor extra settings, so a merge into seed3 can owe its bonus only to the merged seed2.
    json plants = {{"ID", "plants"},
                   {"_ItemInCategories",
                    json::array({extra("seed1", sure), extra("seed2", seed2),
                                 {{"_Item", "seed3"}, {"_DropByBagLevel", Drop(seed3Drop)}}})}};
    // With weights 0 and 100 a rare drop is ruby2, the second item of its chain, which the lucky
    // text test relies on.
    json gems = {{"ID", "gems"},
                 {"_ItemInCategories", json::array({{{"_Item", "ruby1"}, {"_DropByBagLevel", Drop(0)}},
                                                    {{"_Item", "ruby2"}, {"_DropByBagLevel", Drop(100)}}})}};
    content.Write("chains.json", {{"kind", "ItemCategoryContainer"}, {"ID", "Chains"}, {"Items", json::array({plants, gems})}});
    // Comes after all files are written and before the first lookup through I, which needs the new
    // items.
    UseOwnContent();

    gen = ItemGenerator::Instance();
    gen->_DataContainer = tuning;
    auto* barObject = engine::GameObject::Create("Bar", board->transform());
    barObject->AddComponent<engine::RectTransform>();
    bar = barObject->AddComponent<UIBags>();
    auto* slot = engine::GameObject::Create("Bag", barObject->transform());
    slot->AddComponent<engine::RectTransform>();
    bag = slot->AddComponent<UIBag>();
    bag->_BagItem = I("gen");
    t->templates.Register("LuckyText", [this](engine::Transform* parent) {
      ++luckyTexts;
      return engine::GameObject::Create("LuckyText", parent);
    });
    // Must equal the name registered above, or luckyTexts would never move.
    bag->_MovingTextLuckyTemplate = "LuckyText";
    // The bomb tests need the bag in this list: the item a bomb requires comes from the bar's
    // bags, and emptying the list leaves a bomb nothing to ask for.
    bar->UIItemBags.emplace_back(bag);
    GameAction::ItemGenerated.Add([this](const Item*) { ++generated; });
    t.Step();  // the generator subscribes when it starts
    // Both flags start out permissive. A test of a blocked bonus sets its flag to false after
    // Content, since Content would overwrite an earlier value.
    Player()._canDropExtraItems = true;
    Player()._BombTutorialShown = true;
  }

  PlayerData& Player() { return *UserPreferences::Instance()->playerData(); }
  // Gives null for a missing tile as well as for an empty one, so a null result alone does not
  // show that the tile exists.
  const Item* On(int x, int y) const {
    ItemManager* item = At(x, y) ? At(x, y)->AttachedItem() : nullptr;
    return item ? item->Item() : nullptr;
  }
  void Tap() { GameAction::GenerateItemFromBag.Invoke(I("gen"), bag); }
  // Only raises the event and puts no merge result on the board, so an item found on `emptied`
  // afterwards was placed by the generator.
  void Merge(const char* result, const char* merged, Grids::ITileManager* emptied) {
    GameAction::ItemMergedOnWorldGrid.Invoke(I(result), I(merged), emptied);
  }
};

// Tile (0,0) is taken, so the first tap fills (1,0) and the second (2,0), with the basic count
// going from 0 to 1 to 2. seed1 is the first item of its chain and shows no lucky text.
TEST_F(ItemGeneratorTest, BagDropTakesTheFirstEmptyTileCountsBasicDropsAndSavesTheGrid) {
  Content(100, 0, 0, 0, json::array());
  Tile(0, 0, WorldGridTileState::ITEM);
  Tile(1, 0);
  Tile(2, 0);
  Tap();
  EXPECT_EQ(On(1, 0), I("seed1"));
  EXPECT_EQ(On(2, 0), nullptr);
  EXPECT_EQ(generated, 1);
  EXPECT_EQ(I("gen")->BasicItemDropCount(), 1);
  EXPECT_EQ(grid->gridChanged, 1);
  EXPECT_EQ(collected, std::vector<const Item*>{I("seed1")});
  Tap();
  EXPECT_EQ(On(2, 0), I("seed1"));
  EXPECT_EQ(I("gen")->BasicItemDropCount(), 2);
  EXPECT_EQ(luckyTexts, 0);
}

TEST_F(ItemGeneratorTest, RareDropResetsTheCountAndShowsLuckForALaterChainItem) {
  Content(0, 100, 5, 30, json::array());
  Tile(0, 0);
  // Starts from 7 so that the 0 expected below proves a reset and not merely a count that never
  // rose.
  I("gen")->BasicItemDropCount(7);
  Tap();
  EXPECT_EQ(On(0, 0), I("ruby2"));
  EXPECT_EQ(I("gen")->BasicItemDropCount(), 0);
  EXPECT_EQ(luckyTexts, 1);
}

// The expected values follow min(count * step, limit, basic chance). With step 5 and limit 30, a
// count of 4 gives 20, while 10 would give 50 and stops at 30.
TEST_F(ItemGeneratorTest, BonusChanceGrowsPerBasicDropUpToItsLimitAndTheBasicChance) {
  Content(80, 20, 5, 30, json::array());
  struct Case {
    int count;
    float bonus;
  };
  for (Case c : {Case{0, 0}, Case{4, 20}, Case{10, 30}, Case{100, 30}}) {
    I("gen")->BasicItemDropCount(c.count);
    EXPECT_FLOAT_EQ(gen->CalculateBonusChance(I("gen")), c.bonus) << c.count;
  }
  // With the basic chance down to 10, a count of 10 gives 50, cut to 30 by the limit and then to
  // 10 by the basic chance. The count lives on the item, so it is set again after the reload.
  Content(10, 20, 5, 30, json::array());
  I("gen")->BasicItemDropCount(10);
  EXPECT_FLOAT_EQ(gen->CalculateBonusChance(I("gen")), 10);
}

TEST_F(ItemGeneratorTest, ForcedBagDropsTheForcedItemAndStillCounts) {
  Content(100, 0, 0, 0, json::array());
  Tile(0, 0);
  // The wand is in neither chain, so only the forced entry can bring it out of this bag.
  gen->SetForcedItem(bag, I("wand"));
  Tap();
  EXPECT_EQ(On(0, 0), I("wand"));
  EXPECT_EQ(I("gen")->BasicItemDropCount(), 1);
  gen->ClearForcedItems();
  Tile(1, 0);
  Tap();
  EXPECT_EQ(On(1, 0), I("seed1"));
}

// The cases run in this order because the first two need a grid without a free tile. Once (1,0) is
// added, only the empty chest itself can stop the drop. The final check on gridChanged covers all
// three.
TEST_F(ItemGeneratorTest, FullGridOrEmptyChestPlacesNothing) {
  Content(0, 100, 0, 0, json::array());
  Tile(0, 0, WorldGridTileState::ITEM);
  Tap();  // a full grid
  EXPECT_EQ(generated, 0);

  GameAction::ChestShouldDropItem.Invoke(I("chest"), nullptr);
  EXPECT_TRUE(collected.empty());

  Tile(1, 0);
  GameAction::ChestShouldDropItem.Invoke(I("emptychest"), nullptr);
  EXPECT_EQ(On(1, 0), nullptr);
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Error, "The chest emptychest has nothing to drop"));
  EXPECT_EQ(grid->gridChanged, 0);
}

TEST_F(ItemGeneratorTest, BagWithoutCandidatesForItsLevelPlacesNothingAndKeepsItsCount) {
  Content(100, 0, 0, 0, json::array());
  // Only seed1 drops at level 1; with it weighted 0 nothing can drop.
  auto& entry = const_cast<ItemInCategory&>(I("gen")->BasicItemCategoryToDrop()->ItemInCategories()[0]);
  // Loaded content is const, so the casts edit it in place. The row for the bag's level stays and
  // only its weight becomes 0, which is a different failure from the missing row tested further
  // down.
  const_cast<std::vector<DropByBagLevel>&>(entry.DropByBagLevel())[0] = DropByBagLevel(I("gen")->BagLevel(), 0);
  Tile(0, 0);
  Tap();
  EXPECT_EQ(On(0, 0), nullptr);
  EXPECT_EQ(generated, 0);
  // A failed drop must not count, or it would raise the bonus chance without the player having
  // received anything.
  EXPECT_EQ(I("gen")->BasicItemDropCount(), 0);
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Error, "Nothing to drop from plants"));

  // A chain entry without a row for the bag's level is broken content.
  const_cast<std::vector<DropByBagLevel>&>(entry.DropByBagLevel()).clear();
  Tap();
  EXPECT_EQ(On(0, 0), nullptr);
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Error, "No drop chance for the bag's level in seed1"));
}

TEST_F(ItemGeneratorTest, ChestDropsItsCurrencyOnTheFirstEmptyTile) {
  Content(100, 0, 0, 0, json::array());
  Tile(0, 0, WorldGridTileState::ITEM);
  Tile(1, 0);
  int quests = 0;
  GameAction::QuestShouldCheck.Add([&] { ++quests; });
  GameAction::ChestShouldDropItem.Invoke(I("chest"), At(0, 0)->RectTransform());
  EXPECT_EQ(On(1, 0), I("coin"));
  EXPECT_EQ(quests, 1);
  EXPECT_EQ(collected, std::vector<const Item*>{I("coin")});
}

// The merged seed1 carries a sure wand and the result seed2 a sure duplicate. The duplicate takes
// the emptied tile, and the still empty (0,0) shows that no wand came as well.
TEST_F(ItemGeneratorTest, MergeResultThatMayDuplicateLeavesADuplicateAndNeverAnExtraItem) {
  Content(100, 0, 0, 0, json::array({{{"_item", "wand"}, {"_dropChance", 1}}}));
  Tile(0, 0);
  Tile(1, 0);
  Merge("seed2", "seed1", At(1, 0));
  t.Step();
  // Stops the test here if the tile is empty, since the next line dereferences its attached item.
  ASSERT_EQ(On(1, 0), I("seed2"));
  EXPECT_TRUE(At(1, 0)->AttachedItem()->IsDuplicate());
  EXPECT_EQ(On(0, 0), nullptr);
}

TEST_F(ItemGeneratorTest, MergedItemThatMayDropExtrasPlacesTheExtraWithItsSaveValues) {
  Content(100, 0, 0, 0, json::array({{{"_item", "wand"}, {"_dropChance", 1}}}));
  Tile(0, 0);
  Tile(1, 0);
  int wandHints = 0;
  const engine::EventToken token = UI_Actions::OnWandTutorialTryShown.Add([&] { ++wandHints; });
  Merge("seed3", "seed2", At(1, 0));
  t.Step();
  // The extra goes to the tile the merge emptied, although (0,0) is free too and was laid first.
  EXPECT_EQ(On(1, 0), I("wand"));
  // 3 is the wand's _Wand_UseCount, so a newly placed wand is saved with all its uses.
  EXPECT_EQ(Row(1, 0)->_Wand_LeftCountUse, 3);
  EXPECT_EQ(wandHints, 1);
  EXPECT_EQ(collected, std::vector<const Item*>{I("wand")});
  EXPECT_GE(grid->gridChanged, 1);
  // The listener refers to a local variable of this test, so it is removed before that variable
  // goes out of scope.
  UI_Actions::OnWandTutorialTryShown.Remove(token);
}

TEST_F(ItemGeneratorTest, MergesDropNoBonusWhenForcedNotYetAllowedOrCurrency) {
  Content(100, 0, 0, 0, json::array({{{"_item", "wand"}, {"_dropChance", 1}}}));
  Tile(0, 0);
  struct Case {
    const char* name;
    const char* result;
    bool forced;
    bool allowed;
  };
  for (Case c : {Case{"forced bag", "seed3", true, true}, Case{"extras not yet allowed", "seed3", false, false},
                 Case{"currency result", "coin", false, true}}) {
    // The cases share one fixture; without this the bag forced in the first case would also block
    // the later ones and hide their own reasons.
    gen->ClearForcedItems();
    if (c.forced) gen->SetForcedItem(bag, I("seed1"));
    Player()._canDropExtraItems = c.allowed;
    Merge(c.result, "seed2", At(0, 0));
    t.Step();
    EXPECT_EQ(On(0, 0), nullptr) << c.name;
  }
}

TEST_F(ItemGeneratorTest, BombWaitsForItsHintRespectsItsCooldownAndAsksForABagDrop) {
  Content(100, 0, 0, 0, json::array({{{"_item", "bomb"}, {"_dropChance", 1}}}));
  Tile(0, 0);
  Player()._BombTutorialShown = false;
  int hints = 0;
  GameAction::OnBombTutorialPopUpTryShown.Add([&] { ++hints; });
  Merge("seed3", "seed2", At(0, 0));
  // Two steps with the hint unanswered show that waiting neither raises the hint again nor places
  // the bomb.
  t.Step(); t.Step();
  EXPECT_EQ(hints, 1);
  EXPECT_EQ(On(0, 0), nullptr);
  Player()._BombTutorialShown = true;
  t.Step();
  ASSERT_EQ(On(0, 0), I("bomb"));
  EXPECT_TRUE(Row(0, 0)->_Bomb_HasBomb);
  EXPECT_EQ(Row(0, 0)->_Bomb_RequiredItem, I("seed1"));  // the only item the bar's bag drops
  EXPECT_TRUE(t.log().Contains("BOMB REQUIRED ITEM NAME: "));

  // A second bomb within the spawn cooldown gives nothing at all.
  Tile(1, 0);
  UserPreferences::Instance()->gridsSave()->_WorldGridTileSave->Bomb_DateOfLastSpawnTicks =
      TimeManager::Instance ? TimeManager::Instance->GetActualTime().Ticks() : engine::DateTime::UtcNow().Ticks();
  Merge("seed3", "seed2", At(1, 0));
  t.Step();
  EXPECT_EQ(On(1, 0), nullptr);
}

TEST_F(ItemGeneratorTest, BombWithoutAnyBagToDefuseItOrAFilledTileIsNotPlaced) {
  Content(100, 0, 0, 0, json::array({{{"_item", "bomb"}, {"_dropChance", 1}}}));
  Tile(0, 0);
  Tile(1, 0);
  Player()._BombTutorialShown = false;
  Merge("seed3", "seed2", At(0, 0));
  t.Step();
  // The player fills the emptied tile while the hint is open: the bomb takes the next free one.
  Place("seed1", At(0, 0));
  Player()._BombTutorialShown = true;
  t.Step();
  EXPECT_EQ(On(0, 0), I("seed1"));
  EXPECT_EQ(On(1, 0), I("bomb"));

  bar->UIItemBags.clear();
  Tile(2, 0);
  // Clears the cooldown started by the first bomb, so that the missing bag is the only reason left
  // for refusing this one.
  UserPreferences::Instance()->gridsSave()->_WorldGridTileSave->Bomb_DateOfLastSpawnTicks = 0;
  Merge("seed3", "seed2", At(2, 0));
  t.Step();
  EXPECT_EQ(On(2, 0), nullptr);
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Error, "No bag item can defuse the bomb bomb"));
}

TEST_F(ItemGeneratorTest, BombMergeResultComesFromTheEnergyOrCoinChain) {
  Content(100, 0, 0, 0, json::array());
  EXPECT_EQ(gen->GetBombMergeItem(), nullptr);  // no chains set
  // Both chains point to gems, so whichever one is picked the result is ruby2; the loop repeats
  // the call to cover both picks.
  gen->_EnergyItemCategory = I("ruby1")->ItemCategory();
  gen->_SoftCurrencyItemCategory = I("ruby1")->ItemCategory();
  for (int i = 0; i < 20; ++i) EXPECT_EQ(gen->GetBombMergeItem(), I("ruby2"));  // ruby1 weighs 0
}

}  // namespace
}  // namespace boardtest
