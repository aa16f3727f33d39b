/*
 * Loads the shipped configuration and checks that its records fit together, so that a mistake in
 * the content fails here rather than in play. Each test starts from the root record that the
 * fixture gets from GameData and follows references from there to worlds, items, chains, grids and
 * tuning values. The tests only read that content and do not depend on one another's order. Many
 * rules are checked from both ends, for example from item to chain and from chain back to item,
 * because the records name each other and one side can be edited without the other.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "core/database/ConfigurationDatabase.h"
#include "core/database/GameData.h"
#include "core/database/content/BackpackGrid.h"
#include "core/database/content/WorldGrid.h"
#include "tests/core/database/TuningValues.h"
#include "tests/support/TestEngine.h"

using testsupport::TestEngine;

namespace {

// If loading fails, root stays null and the assertion in SetUp keeps the test body from running,
// so the tests can use root directly.
struct ShippedDatabase : ::testing::Test {
  TestEngine t;
  const GameWindow::DatabaseReferences* root = nullptr;
  void SetUp() override {
    GameData* data = GameData::Instance();
    ASSERT_NE(data, nullptr);
    root = data->DatabaseReferences;
    ASSERT_NE(root, nullptr) << "the shipped configuration did not load";
  }
};

// The assertion on null ends only this helper, not the calling test, so one missing container does
// not hide the state of those after it. The label what tells them apart in the output.
template <class Container>
void ExpectFilled(const Container* container, const char* what) {
  ASSERT_NE(container, nullptr) << what;
  EXPECT_FALSE(container->Items.empty()) << what;
  for (const auto* asset : container->Items) EXPECT_NE(asset, nullptr) << what;
}

}  // namespace

TEST_F(ShippedDatabase, TheRootReachesEveryAsset) {
  EXPECT_EQ(root->ID, "DatabaseReferences");
  ExpectFilled(root->ItemContainer(), "items");
  ExpectFilled(root->ItemCategoryContainer(), "item chains");
  ExpectFilled(root->NPCContainer(), "NPCs");
  ExpectFilled(root->QuestContainer(), "quests");
  ExpectFilled(root->DailyQuestContainer(), "daily quests");
  ExpectFilled(root->NPCSkinsContainer(), "skins");
  ExpectFilled(root->BonusNpcSkinsContainer(), "bonus skins");
  ExpectFilled(root->BagLevelContainer(), "bag levels");
  ExpectFilled(root->WorldWhimQuestContainer(), "world whim quests");
  ExpectFilled(root->CurrencyContainer(), "currencies");
  ExpectFilled(root->HalloweenItemContainer(), "candies");
  ExpectFilled(root->HalloweenLevelContainer(), "candy levels");
  ExpectFilled(root->BattlePassLevelContainer(), "level pass");
  // The records have unrelated types, so they are cast to const void* to fit into one list. Only
  // their presence is checked here.
  for (const void* asset :
       {static_cast<const void*>(root->DataContainer()), static_cast<const void*>(root->DailyQuestSettingsAsset()),
        static_cast<const void*>(root->BackpackGrid()), static_cast<const void*>(root->CollectionDataAsset()),
        static_cast<const void*>(root->ItemPrices()), static_cast<const void*>(root->GeneratorSpeedUpPrices()),
        static_cast<const void*>(root->PlayerLevels()), static_cast<const void*>(root->ShopOffer()),
        static_cast<const void*>(root->WheelOfFortuneData()), static_cast<const void*>(root->WorldList()),
        static_cast<const void*>(root->AudioTypeFilePath()), static_cast<const void*>(root->SoundTypeFilePath()),
        static_cast<const void*>(root->TutorialTypeFilePath()), static_cast<const void*>(root->TreasureBagSettings()),
        static_cast<const void*>(root->DebuggingContainer()), static_cast<const void*>(root->HalloweenMiniGameSettings()),
        static_cast<const void*>(root->MiniGameSettings())})
    EXPECT_NE(asset, nullptr);
  EXPECT_EQ(root->QuestList().size(), 3u);
  EXPECT_EQ(root->HalloweenItemContainer()->PrefixPath(), "/Halloween");
  EXPECT_EQ(root->ItemContainer()->PrefixPath(), "");
  // Shipped content plays without cheats.
  EXPECT_FALSE(root->DebuggingContainer()->FastQuests());
  EXPECT_FALSE(root->DebuggingContainer()->FastDailies());
  EXPECT_FALSE(root->DebuggingContainer()->HalloweenDoesNotUseCurrency());
}

TEST_F(ShippedDatabase, TwoWorldsCanBeLoaded) {
  const auto& worlds = root->WorldsContainer()->Items;
  ASSERT_GE(worlds.size(), 2u);
  std::set<std::string> names;
  for (const Worlds::World* w : worlds) {
    // Names are collected in a set, so two worlds with the same name leave it smaller than the
    // list, which the size check after the loop detects.
    names.insert(w->Name);
    ASSERT_NE(w->WorldGrid, nullptr) << w->ID;
    EXPECT_GT(w->WorldGrid->Width() * w->WorldGrid->Height(), 0) << w->ID;
    EXPECT_TRUE(w->BackgroundWorldMergingGridReference().RuntimeKeyIsValid()) << w->ID;
    EXPECT_TRUE(w->TownUIReference().RuntimeKeyIsValid()) << w->ID;
    // The furniture set and the grid picture load by reference from the asset catalogue.
    EXPECT_TRUE(engine::Assets().Has(w->WorldTownFurnishingReference.key)) << w->ID;
    // The furniture key is stored twice in a world, as an ID and as a reference, and both must be
    // changed together.
    EXPECT_EQ(w->townFurnisingId, w->WorldTownFurnishingReference.key) << w->ID;
    EXPECT_TRUE(engine::Assets().Has(w->WorldGrid->BackgroundSpriteReference.key)) << w->ID;
  }
  EXPECT_EQ(names.size(), worlds.size()) << "save records name worlds by Name";
  // The world list must hold the same worlds as the container, in the same order.
  EXPECT_EQ(root->WorldList()->worlds(), worlds);
  EXPECT_TRUE(engine::Assets().Has(root->BackpackGrid()->BackgroundSpriteReference.key));
}

TEST_F(ShippedDatabase, ItemsAndChainsAgree) {
  std::set<std::string> ids;
  for (const Item* item : root->ItemContainer()->Items) {
    EXPECT_TRUE(ids.insert(item->ID).second) << item->ID;
    // Asset ids "0" to "3" name the world's own assets when a world loads.
    EXPECT_FALSE(item->ID == "0" || item->ID == "1" || item->ID == "2" || item->ID == "3") << item->ID;
    EXPECT_TRUE(engine::Assets().Has(item->iconReference.key)) << item->ID << " has no loadable icon";
    // This check is fatal because the next statements call methods on the chain.
    ASSERT_NE(item->ItemCategory(), nullptr) << item->ID;
    const int level = item->ItemCategory()->GetLevelOfItem(item);  // throws when the chain does not list it
    EXPECT_GE(level, 1) << item->ID;
    if (item->Type() == ItemType::BAG) {
      EXPECT_NE(item->BagLevel(), nullptr) << item->ID;
      EXPECT_NE(item->AssociatedWorld(), nullptr) << item->ID;
    } else if (const Item* next = item->MergeItem()) {
      // Merging stays within one chain and climbs exactly one level: if a level 3 item merges, the
      // result must be level 4 of the same chain.
      EXPECT_EQ(next->ItemCategory(), item->ItemCategory()) << item->ID;
      EXPECT_EQ(item->ItemCategory()->GetLevelOfItem(next), level + 1) << item->ID;
    } else {
      // An item that merges into nothing has to be the last of its chain. In a chain of 8 entries
      // its level must be 8, so a forgotten merge target at level 5 fails.
      EXPECT_EQ(level, static_cast<int>(item->ItemCategory()->ItemInCategories().size())) << item->ID;
    }
  }
  std::set<ItemType> kinds;
  for (const ItemCategory* chain : root->ItemCategoryContainer()->Items) {
    kinds.insert(chain->ItemType());
    for (const ItemInCategory& entry : chain->ItemInCategories()) {
      ASSERT_NE(entry.Item(), nullptr) << chain->ID;
      // The loop above went from items to chains; this one goes back. An item listed by two chains
      // fails here, since it can name only one of them as its own.
      EXPECT_EQ(entry.Item()->ItemCategory(), chain) << entry.Item()->ID;
      EXPECT_EQ(entry.ItemCategory(), chain);
    }
    if (chain->ItemType() == ItemType::BASIC) {
      EXPECT_NE(chain->AssociatedWorld(), nullptr) << chain->ID;
      EXPECT_GE(chain->ItemInCategories().size(), 8u) << chain->ID;
    }
  }
  // The set holds distinct chain kinds, so a new kind of item needs a chain in the content and a
  // higher number here.
  EXPECT_EQ(kinds.size(), 7u) << "every kind of item has a chain";
}

// The file and the list of known values are compared both ways. Each known value strikes its key
// from the set, and whatever remains is a key that no known value matches.
TEST_F(ShippedDatabase, TheTuningFileSetsAllSeventyThreeValues) {
  std::ifstream in(ConfigurationDatabase::DatabaseDir() / "tuning.json");
  const auto file = nlohmann::ordered_json::parse(in);
  std::set<std::string> keys;
  for (const auto& [key, value] : file.items())
    if (key != "kind" && key != "ID" && key != "Name") keys.insert(key);
  const DataContainer* d = root->DataContainer();
  for (const auto& v : dbtest::TuningValues()) {
    // The result is 0 when the file lacks the key, and also when the list of known values names
    // the same key twice.
    EXPECT_EQ(keys.erase(v.key), 1u) << v.key << " is not in the file";
    // A missing key was already reported above; asking the file for it with at would throw and end
    // the test before the other values are compared.
    if (file.contains(v.key)) {
      EXPECT_TRUE(dbtest::SameJson(v.read(*d), file.at(v.key))) << v.key;
    }
  }
  // GoogleTest evaluates the message only when the check fails, so begin is dereferenced only
  // while the set has an element.
  EXPECT_TRUE(keys.empty()) << "keys the record does not read: " << *keys.begin();
  EXPECT_FALSE(d->extraItemDrops().empty());
  // GameData offers the extra drops as a member of its own, which must equal the list in the
  // tuning record.
  EXPECT_EQ(GameData::Instance()->extraItemDrops, d->extraItemDrops());
}

// The idle roll picks idle2 up to the first threshold and sleeping up to the second, so the
// second must lie above the first for the characters ever to fall asleep.
TEST_F(ShippedDatabase, TheIdleThresholdsGiveEveryIdleAnimationItsTurn) {
  const DataContainer* d = root->DataContainer();
  EXPECT_GE(d->Idle2Propability(), 0);
  // With thresholds of 20 and 50, for example, rolls up to 20 give idle2 and those from 21 to 50
  // give sleeping. Equal thresholds would leave sleeping no roll at all.
  EXPECT_GT(d->SleepingPropability(), d->Idle2Propability()) << "sleeping would never play";
  EXPECT_LT(d->SleepingPropability(), 99) << "the wave or thinking animation would never play";
  EXPECT_LT(d->MinTimeToRandomAnimation(), d->MaxTimeToRandomAnimation());
}

TEST_F(ShippedDatabase, ChainsAreInMergeOrderAndOfSeveralLengths) {
  std::set<std::size_t> lengths;
  for (const ItemCategory* chain : root->ItemCategoryContainer()->Items) {
    const auto& entries = chain->ItemInCategories();
    ASSERT_FALSE(entries.empty()) << chain->ID;
    for (const ItemInCategory& entry : entries) {
      // An item's kind is its chain's kind; this keeps chests, wands and bombs out of the
      // backpack, which cannot save their state.
      EXPECT_EQ(entry.Item()->Type(), chain->ItemType()) << entry.Item()->ID;
    }
    // Bags do not have to form a merge sequence, and this also leaves their entries out of the
    // duplicate and extra drop checks below.
    if (chain->ItemType() == ItemType::BAG) continue;
    EXPECT_TRUE(chain->MergeOrderStatus) << chain->ID;
    // Neighbours are compared in pairs, so the loop stops one short of the end: three entries give
    // the pairs 1-2 and 2-3. The last entry has no successor and is checked separately.
    for (std::size_t k = 0; k + 1 < entries.size(); ++k)
      EXPECT_EQ(entries[k].Item()->MergeItem(), entries[k + 1].Item()) << chain->ID << " level " << k + 1;
    EXPECT_TRUE(entries.back().Item()->IsMaxMerge()) << chain->ID;
    if (chain->ItemType() == ItemType::BASIC) {
      EXPECT_LE(entries.size(), 12u) << chain->ID;
      // Only basic chains add their length, so the two checks at the end say nothing about chests,
      // wands or currencies.
      lengths.insert(entries.size());
    }
    for (const ItemInCategory& entry : entries) {
      if (entry.CanDropDuplicate()) {
        EXPECT_NE(entry.duplicateBuyShopItem(), nullptr) << entry.Item()->ID;
      }
      // An entry needs its own list only when it can drop extra items and does not take them from
      // the global data. In the other cases an empty list is valid.
      if (entry.canDropExtraItems() && !entry.useExtraItemListFromGlobalData()) {
        EXPECT_FALSE(entry.extraItemsList().empty()) << entry.Item()->ID;
      }
      for (const ExtraItemDrop& drop : entry.extraItemsList()) EXPECT_NE(drop.Item(), nullptr) << entry.Item()->ID;
    }
  }
  EXPECT_GE(lengths.size(), 3u) << "chains of several lengths";
  EXPECT_TRUE(lengths.count(12)) << "one chain goes up to level 12";
}

TEST_F(ShippedDatabase, BagsDropFromChainsWithARowPerBagLevel) {
  const auto& levels = root->BagLevelContainer()->Items;
  // The chain must have one row per bag level in rising order, so that level 1 is at position 0.
  // The size check is fatal, but it leaves only this lambda and the loop over the bags goes on.
  auto expectRowPerLevel = [&](const ItemCategory* chain) {
    for (const ItemInCategory& entry : chain->ItemInCategories()) {
      const auto& rows = entry.DropByBagLevel();
      ASSERT_EQ(rows.size(), levels.size()) << entry.Item()->ID;
      for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_NE(rows[i].BagLevel(), nullptr) << entry.Item()->ID;
        // The bomb's candidate list reads the row at position level - 1.
        EXPECT_EQ(rows[i].BagLevel()->Level(), static_cast<int>(i) + 1) << entry.Item()->ID;
        EXPECT_GE(rows[i].DropChance(), 0.0f);
        EXPECT_LE(rows[i].DropChance(), 100.0f);
      }
    }
  };
  int bags = 0;
  for (const Item* item : root->ItemContainer()->Items) {
    if (item->Type() != ItemType::BAG) continue;
    ++bags;
    EXPECT_GE(item->BagCapacity(), 1) << item->ID;
    EXPECT_LE(item->BagCapacity(), 200) << item->ID;
    EXPECT_GT(item->BagCooldownTime().GetWholeSeconds(), 0) << item->ID;
    ASSERT_NE(item->BasicItemCategoryToDrop(), nullptr) << item->ID;
    ASSERT_NE(item->RareItemCategoryToDrop(), nullptr) << item->ID;
    EXPECT_EQ(item->BasicItemCategoryToDrop()->AssociatedWorld(), item->AssociatedWorld()) << item->ID;
    EXPECT_GT(item->BasicItemCategoryToDropChance(), item->RareItemCategoryToDropChance()) << item->ID;
    EXPECT_LE(item->RareItemBonusChanceIncrease(), 25.0f) << item->ID;
    // The rare bonus has a ceiling: with a basic chance of 80, the maximum increase may be 80 at
    // most.
    EXPECT_LE(item->RareItemMaxBonusChanceIncrease(), item->BasicItemCategoryToDropChance()) << item->ID;
    expectRowPerLevel(item->BasicItemCategoryToDrop());
    expectRowPerLevel(item->RareItemCategoryToDrop());
    // A bag of every level drops something from its basic chain.
    const int level = item->BagLevel()->Level();
    // The chances are summed at the row of the bag's own level, so a level 2 bag reads position 1
    // of each entry. Single entries may be 0 there as long as one of them is above 0.
    float weight = 0;
    for (const ItemInCategory& entry : item->BasicItemCategoryToDrop()->ItemInCategories())
      weight += entry.DropByBagLevel().at(static_cast<std::size_t>(level - 1)).DropChance();
    EXPECT_GT(weight, 0.0f) << item->ID;
  }
  EXPECT_GE(bags, 4);
  // Bombs turn into coins or energy, weighted by the first row.
  for (const ItemCategory* chain : root->ItemCategoryContainer()->Items) {
    if (chain->ItemType() != ItemType::CURRENCY) continue;
    // The currency of the first item decides for the whole chain, and chains of other currencies
    // than coins and energy are passed over.
    const CurrencyType kind = chain->ItemInCategories().front().Item()->CurrencyType();
    if (kind != CurrencyType::SOFT && kind != CurrencyType::ENERGY) continue;
    for (const ItemInCategory& entry : chain->ItemInCategories())
      EXPECT_FALSE(entry.DropByBagLevel().empty()) << entry.Item()->ID;
  }
}

TEST_F(ShippedDatabase, ChestsWandsBombsAndCurrenciesHavePlayableRules) {
  std::map<ItemType, int> kinds;
  for (const Item* item : root->ItemContainer()->Items) {
    // Counting happens before the switch, so bags are counted too although they have no case of
    // their own. A kind that never occurs reads as 0 in the last loop and fails.
    ++kinds[item->Type()];
    switch (item->Type()) {
      case ItemType::CURRENCY:
        EXPECT_GT(item->CurrencyToGive(), 0) << item->ID;
        if (item->MergeItem()) {
          // The merged item must give more than one of its sources, but not necessarily more than
          // both: 5 followed by 6 passes.
          EXPECT_GT(item->MergeItem()->CurrencyToGive(), item->CurrencyToGive()) << item->ID;
        }
        break;
      case ItemType::CHEST: {
        EXPECT_GE(item->Chest_DropCount(), 1) << item->ID;
        EXPECT_LE(item->Chest_DropCount(), 10) << item->ID;
        ASSERT_FALSE(item->CurrencyItemWithPercent().empty()) << item->ID;
        float total = 0;
        for (const auto& drop : item->CurrencyItemWithPercent()) {
          ASSERT_NE(drop.Item(), nullptr) << item->ID;
          EXPECT_EQ(drop.Item()->Type(), ItemType::CURRENCY) << item->ID;
          total += drop.DropChance();
        }
        // The chances are not required to add up to 100; it is enough that one of them is above 0.
        EXPECT_GT(total, 0.0f) << item->ID;
        break;
      }
      case ItemType::WAND:
        EXPECT_GE(item->Wand_UseCount(), 1) << item->ID;
        EXPECT_LE(item->Wand_UseCount(), 10) << item->ID;
        EXPECT_GT(item->WandCooldownTime(), 0) << item->ID;
        break;
      case ItemType::BOMB:
        EXPECT_GT(item->BombExplosionTime(), 0.0f) << item->ID;
        // The cooldown before a bomb can spawn again must be strictly longer than the time it
        // takes to explode.
        EXPECT_GT(item->BombSpawnCooldownTime(), item->BombExplosionTime()) << item->ID;
        break;
      default:
        break;
    }
  }
  for (ItemType kind : {ItemType::CURRENCY, ItemType::BAG, ItemType::CHEST, ItemType::WAND, ItemType::BOMB})
    EXPECT_GE(kinds[kind], 1) << static_cast<int>(kind);
}

TEST_F(ShippedDatabase, EveryWorldHasAFullSevenByNineGridToDigInto) {
  using S = Grids::WorldGridTileState;
  for (const Worlds::World* world : root->WorldsContainer()->Items) {
    const Grids::WorldGrid& grid = *world->WorldGrid;
    EXPECT_EQ(grid.Width(), 7) << world->ID;
    EXPECT_EQ(grid.Height(), 9) << world->ID;
    // One tile per index, each on the grid: the save holds one row per tile, matched by index.
    std::set<std::pair<int, int>> seen;
    std::map<S, int> states;
    for (const auto& tile : grid.GridTiles()) {
      EXPECT_TRUE(tile.Index().x >= 0 && tile.Index().x < 7 && tile.Index().y >= 0 && tile.Index().y < 9) << world->ID;
      EXPECT_TRUE(seen.insert({tile.Index().x, tile.Index().y}).second) << world->ID;
      ++states[tile.State()];
      // An empty tile must hold no item, and the remaining checks need one, so the loop moves on
      // here.
      if (tile.State() == S::EMPTY) {
        EXPECT_EQ(tile.Item(), nullptr) << world->ID;
        continue;
      }
      ASSERT_NE(tile.Item(), nullptr) << world->ID << " tile " << tile.Index().x << "," << tile.Index().y;
      // Items of another world's chains would have no icon loaded.
      const ItemCategory* chain = tile.Item()->ItemCategory();
      // The tie to a world is checked for basic chains only; items of other kinds may lie on the
      // grid whatever world their chain names.
      if (chain->ItemType() == ItemType::BASIC) {
        EXPECT_EQ(chain->AssociatedWorld(), world) << tile.Item()->ID;
      }
    }
    EXPECT_EQ(seen.size(), 63u) << world->ID;
    // The starting grid must contain each of these states. Empty tiles are exempt from the picture
    // check, while the other three need a sprite from the grid.
    for (S state : {S::EMPTY, S::ITEM, S::HALF_LOCKED, S::LOCKED}) {
      EXPECT_GT(states[state], 0) << world->ID << " state " << static_cast<int>(state);
      if (state != S::EMPTY) {
        EXPECT_NE(grid.GetSpriteOfTileState(state), nullptr) << world->ID;
      }
    }
    // A starting grid must not contain duplicate tiles, so that state is not asked for a sprite
    // above either.
    EXPECT_EQ(states[S::DUPLICATE], 0) << world->ID;
    EXPECT_GT(states[S::EMPTY], states[S::ITEM]) << world->ID << ": room to merge at the start";
    EXPECT_NE(grid.BagPadIcon(), nullptr) << world->ID;
  }
}

TEST_F(ShippedDatabase, TheBackpackHasOpenSlotsAndPricedLockedOnes) {
  using S = Grids::BackpackGridTileState;
  const Grids::BackpackGrid& grid = *root->BackpackGrid();
  std::set<std::pair<int, int>> seen;
  int open = 0, locked = 0;
  for (const auto& tile : grid.GridTiles()) {
    EXPECT_TRUE(tile.Index().x >= 0 && tile.Index().x < grid.Width() && tile.Index().y >= 0 &&
                tile.Index().y < grid.Height());
    EXPECT_TRUE(seen.insert({tile.Index().x, tile.Index().y}).second);
    // The two branches split the slots into those the player must pay for and those that are free
    // from the start. A locked slot needs both a currency and a price above 0.
    if (tile.State() == S::LOCKED) {
      ++locked;
      EXPECT_NE(tile.CurrencyToUnlock(), nullptr);
      EXPECT_GT(tile.CurrencyCountToUnlock(), 0);
    } else {
      ++open;
      EXPECT_EQ(tile.State(), S::EMPTY) << "the backpack starts empty";
    }
  }
  // Since the indices are in range and distinct, reaching width times height means that no slot of
  // the backpack is missing.
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(grid.Width() * grid.Height()));
  EXPECT_GT(open, 0);
  EXPECT_GT(locked, 0);
  // Unlike the world grid, the backpack needs a picture for empty slots too, and one for filled
  // slots although none starts out filled.
  for (S state : {S::EMPTY, S::ITEM, S::LOCKED}) EXPECT_NE(grid.GetSpriteOfTileState(state), nullptr);
}
