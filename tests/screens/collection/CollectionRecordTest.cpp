/*
 * Checks the record of obtained items without any screen. AddItem is tried on a record held only
 * in memory, while TryAddItem works on the player's own record and its file. Listed turns a record
 * into plain strings, so one comparison covers chains, items, claims and their order.
 */
#include "screens/collection/CollectionRecord.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/database/GameData.h"
#include "core/database/content/Item.h"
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
    // A claimed item gets a suffix, as in "flowers-1 claimed", so the comparison also catches a
    // lost or unexpected claim.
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
  // The return value says whether the record changed: true for a new item, false for a repeat and
  // for null.
  EXPECT_TRUE(CollectionRecord::AddItem(record, Shipped("flowers-1")));
  EXPECT_FALSE(CollectionRecord::AddItem(record, Shipped("flowers-1")));
  EXPECT_TRUE(CollectionRecord::AddItem(record, Shipped("coins-1")));
  // A coin item came in between, yet flowers-2 joins the existing flowers chain instead of opening
  // a third entry.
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
  // Opens the save gate, so that a missing file later means that nothing was written and not that
  // saving was blocked.
  prefs->canSave(true);
  const auto file = t.dataDir() / "collectedItemData.dat";
  CollectionRecord::TryAddItem(Shipped("bakery-1"));
  auto saved = testsupport::ReadSavedFile<CollectedItemData>(file);
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(Listed(*saved), (Listing{{"chain-bakery", {"bakery-1"}}}));

  // With the file removed, any write would bring it back, so its absence after the repeat shows
  // that none happened.
  std::filesystem::remove(file);
  CollectionRecord::TryAddItem(Shipped("bakery-1"));
  EXPECT_FALSE(std::filesystem::exists(file)) << "nothing new, nothing written";
}

}  // namespace
