#include "screens/collection/CollectionRecord.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/database/GameData.h"
#include "core/database/content/Item.h"
#include "core/database/content/ItemCategory.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/FindById.h"
#include "tests/support/SavedFiles.h"
#include "tests/support/TestEngine.h"

namespace {

using Collection::CollectionRecord;
using Listing = std::vector<std::pair<std::string, std::vector<std::string>>>;

// Per chain, the item ids listed, in record order.
Listing Listed(const CollectedItemData& record) {
  Listing out;
  for (const auto& chain : record.collection) {
    std::vector<std::string> ids;
    for (const auto& item : chain->Items) ids.push_back(item->ItemID + (item->IsUnlocked ? " claimed" : ""));
    out.emplace_back(chain->ItemCategoryId, std::move(ids));
  }
  return out;
}

struct CollectionRecordTest : ::testing::Test {
  testsupport::TestEngine t;
  const Item* Shipped(const std::string& id) {
    return FindById(GameData::Instance()->DatabaseReferences->ItemContainer()->Items, id);
  }
};

TEST_F(CollectionRecordTest, EachItemIsListedOnceUnderItsChainUnclaimed) {
  CollectedItemData record;
  EXPECT_TRUE(CollectionRecord::AddItem(record, Shipped("flowers-1")));
  EXPECT_FALSE(CollectionRecord::AddItem(record, Shipped("flowers-1")));
  EXPECT_TRUE(CollectionRecord::AddItem(record, Shipped("coins-1")));
  EXPECT_TRUE(CollectionRecord::AddItem(record, Shipped("flowers-2")));
  EXPECT_FALSE(CollectionRecord::AddItem(record, nullptr));
  EXPECT_EQ(Listed(record), (Listing{{"chain-flowers", {"flowers-1", "flowers-2"}},
                                     {"chain-coins", {"coins-1"}}}));
  // A claimed gift stays claimed when the item comes again.
  record.collection[0]->Items[0]->IsUnlocked = true;
  EXPECT_FALSE(CollectionRecord::AddItem(record, Shipped("flowers-1")));
  EXPECT_EQ(Listed(record)[0].second, (std::vector<std::string>{"flowers-1 claimed", "flowers-2"}));
}

TEST_F(CollectionRecordTest, TheFileIsWrittenOnlyWhenTheBookGainsAnItem) {
  auto* prefs = UserPreferences::Instance();
  prefs->canSave(true);
  const auto file = t.dataDir() / "collectedItemData.dat";
  CollectionRecord::TryAddItem(Shipped("bakery-1"));
  auto saved = testsupport::ReadSavedFile<CollectedItemData>(file);
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(Listed(*saved), (Listing{{"chain-bakery", {"bakery-1"}}}));

  std::filesystem::remove(file);
  CollectionRecord::TryAddItem(Shipped("bakery-1"));
  EXPECT_FALSE(std::filesystem::exists(file)) << "nothing new, nothing written";
}

}  // namespace

namespace {

// Claims go from unclaimed to claimed once; the gift and prize flags stay apart, and what is not
// listed can be neither asked about nor claimed.
TEST_F(CollectionRecordTest, AGiftOrPrizeIsClaimedOnceAndOnlyWhenListed) {
  CollectedItemData record;
  const Item* seed = Shipped("flowers-1");
  const Item* last = Shipped("flowers-10");
  CollectionRecord::AddItem(record, seed);
  CollectionRecord::AddItem(record, last);
  const ItemCategory* flowers = seed->ItemCategory();

  EXPECT_TRUE(CollectionRecord::UnlockItem(record, seed));
  EXPECT_FALSE(CollectionRecord::UnlockItem(record, seed)) << "a second claim is refused";
  EXPECT_TRUE(CollectionRecord::IsItemUnlocked(record, seed));
  EXPECT_FALSE(CollectionRecord::IsCategoryUnlocked(record, flowers)) << "a gift leaves the prize alone";

  EXPECT_TRUE(CollectionRecord::UnlockCategory(record, last));
  EXPECT_FALSE(CollectionRecord::UnlockCategory(record, last));
  EXPECT_TRUE(CollectionRecord::IsCategoryUnlocked(record, flowers));
  EXPECT_FALSE(CollectionRecord::IsItemUnlocked(record, last)) << "the prize leaves the gifts alone";

  const Item* unlisted = Shipped("flowers-2");
  EXPECT_FALSE(CollectionRecord::UnlockItem(record, unlisted));
  EXPECT_FALSE(CollectionRecord::UnlockCategory(record, Shipped("bakery-1")));
  EXPECT_FALSE(CollectionRecord::UnlockItem(record, nullptr));
  EXPECT_FALSE(CollectionRecord::HoldsItem(record, unlisted));
  EXPECT_EQ(CollectionRecord::GetItemsByCategory(record, Shipped("bakery-1")->ItemCategory()), nullptr);
  EXPECT_EQ(Listed(record), (Listing{{"chain-flowers", {"flowers-1 claimed", "flowers-10"}}}));
}

// After content is removed, its saved ids stay in the file but match nothing.
TEST_F(CollectionRecordTest, SavedIdsThatNameNoContentAreKeptButSkipped) {
  CollectedItemData record;
  record.collection.push_back(std::make_shared<CollectionData>(
      "chain-removed", std::vector<std::shared_ptr<ItemData>>{std::make_shared<ItemData>("gone-1", false)}, false));
  record.collection.push_back(std::make_shared<CollectionData>(
      "chain-flowers",
      std::vector<std::shared_ptr<ItemData>>{std::make_shared<ItemData>("gone-2", false),
                                             std::make_shared<ItemData>("flowers-3", false)},
      false));
  const ItemCategory* flowers = Shipped("flowers-3")->ItemCategory();
  EXPECT_TRUE(CollectionRecord::ContainsCategory(record, flowers));
  const auto discovered = CollectionRecord::Discovered(record, flowers);
  ASSERT_EQ(discovered.size(), 1u);
  EXPECT_EQ(discovered[0]->ID, "flowers-3");
  EXPECT_EQ(CollectionRecord::EntryOf(record, nullptr), nullptr) << "the removed chain matches no query";

  // A new item of the chain joins its entry; the stale rows stay as they were.
  EXPECT_TRUE(CollectionRecord::AddItem(record, Shipped("flowers-1")));
  EXPECT_EQ(Listed(record), (Listing{{"chain-removed", {"gone-1"}}, {"chain-flowers", {"gone-2", "flowers-3", "flowers-1"}}}));
}

}  // namespace
