/*
 * Checks the game-wide data that is built on top of a loaded content folder, along with a few
 * small data types. The fixture writes a root asset that names its tuning and debug records by ID,
 * then points the content.dir setting at the folder; this must happen before GameData::Instance()
 * is first called, since that call loads the root. Extra drops flow from the tuning asset into a
 * working list in GameData, which events may extend and RecreateExtraItemDrops rebuilds. The
 * cheats read their switches through the same root.
 */
#include <gtest/gtest.h>

#include "core/database/ConfigurationDatabase.h"
#include "core/database/content/NPC.h"
#include "core/database/CheatsManager.h"
#include "core/database/DatabaseReferencesLoader.h"
#include "core/database/GameData.h"
#include "core/database/GlobalEventManager.h"
#include "core/database/SerializedDictionary.h"
#include "tests/core/database/ContentFolder.h"
#include "tests/support/TestEngine.h"

using dbtest::ContentFolder;
using dbtest::json;
using testsupport::TestEngine;

namespace {

// A root with a tuning record of two extra drops and debug switches, in its own content folder.
struct SmallConfiguration : ::testing::Test {
  TestEngine t;
  ContentFolder c;
  void SetUp() override {
    // Both references are IDs, so they must match the "Tuning" and "Debug" records written below.
    c.Write("DatabaseReferences.json", {{"kind", "DatabaseReferences"},
                                        {"ID", "DatabaseReferences"},
                                        {"_DataContainer", "Tuning"},
                                        {"DebuggingContainer", "Debug"}});
    c.Write("items.json", {{"kind", "ItemContainer"},
                           {"ID", "Items"},
                           {"Items", {{{"ID", "coin"}}, {{"ID", "gem"}}, {{"ID", "candy"}}}}});
    c.Write("tuning.json", {{"kind", "DataContainer"},
                            {"ID", "Tuning"},
                            {"_extraItemDrops", {{{"_item", "coin"}, {"_dropChance", 30}}, {{"_item", "gem"}}}}});
    c.Write("debug.json", {{"kind", "DebuggingContainer"}, {"ID", "Debug"}, {"FastDailies", true}});
    t->settings.Set("content.dir", c.contentDir().string());
  }
  // Searches the database that GameData's assets come from, so the pointers can be compared with
  // those in its lists.
  const Item* ItemById(const char* id) {
    return ConfigurationDatabase::Get().database().Find<Item>(id);
  }
};

}  // namespace

TEST_F(SmallConfiguration, GameDataLoadsTheRootFromTheContentDirSetting) {
  GameData* data = GameData::Instance();
  ASSERT_NE(data->DatabaseReferences, nullptr);
  // Loading again gives the same root object, not a second copy.
  EXPECT_EQ(DatabaseReferencesLoader::Load(), data->DatabaseReferences);
  EXPECT_EQ(DatabaseReferencesLoader::GetEditorReferences(), nullptr);
  ASSERT_EQ(data->extraItemDrops.size(), 2u);
  EXPECT_EQ(data->extraItemDrops[0], ExtraItemDrop(ItemById("coin"), 30));
  EXPECT_EQ(data->extraItemDrops[1], ExtraItemDrop(ItemById("gem"), 20));  // the entry's default weight
}

TEST_F(SmallConfiguration, RecreatingTheDropsLeavesExactlyTheTuningDropsAndWhatAnEventAdds) {
  GameData* data = GameData::Instance();
  // A copy, because auto drops the reference: later changes to either list cannot alter what the
  // end of the test compares with.
  const auto configured = data->DatabaseReferences->DataContainer()->extraItemDrops();
  bool eventRunning = true;
  // The flag is captured by reference, so clearing it further down changes what the next rebuild
  // adds.
  MiniGameExtraDrops::Get().addExtraDropsFromMiniGames = [&] {
    if (eventRunning) data->extraItemDrops.emplace_back(ItemById("candy"), 50);
  };
  data->RecreateExtraItemDrops();
  ASSERT_EQ(data->extraItemDrops.size(), 3u);
  // The event's drop comes after the two from the tuning record.
  EXPECT_EQ(data->extraItemDrops.back().Item(), ItemById("candy"));

  eventRunning = false;  // the candy game's last level is cleared
  data->RecreateExtraItemDrops();
  // A rebuild starts again from the tuning drops instead of appending to the working list, so
  // three entries go back to two.
  EXPECT_EQ(data->extraItemDrops, configured);
  EXPECT_EQ(data->DatabaseReferences->DataContainer()->extraItemDrops().size(), 2u) << "the content is untouched";
}

TEST_F(SmallConfiguration, CheatsReadTheRootsDebugSwitches) {
  // debug.json sets only FastDailies; a switch that is left out reads as false.
  EXPECT_FALSE(Game::Debugging::CheatsManager::fastQuests());
  EXPECT_TRUE(Game::Debugging::CheatsManager::fastDailies());
  EXPECT_FALSE(Game::Debugging::CheatsManager::halloweenDoesNotUseCurrency());
}

TEST(GameData, WithoutARootTheErrorSaysWhyTheGameCannotStart) {
  TestEngine t;
  ContentFolder c;
  // The folder is valid content and loads, but nothing in it is a root.
  c.Write("tuning.json", {{"kind", "DataContainer"}, {"ID", "Tuning"}});
  t->settings.Set("content.dir", c.contentDir().string());
  GameData* data = GameData::Instance();
  EXPECT_EQ(data->DatabaseReferences, nullptr);
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Error, "no DatabaseReferences with ID 'DatabaseReferences'"));
  EXPECT_TRUE(t->app.quitRequested);  // the run ends instead of waiting behind the loading screen
  EXPECT_EQ(t->app.exitCode, engine::kExitBadConfiguration);
  // With no root to ask, a switch must answer false instead of following a null pointer.
  EXPECT_FALSE(Game::Debugging::CheatsManager::fastQuests());
  // The rebuild must also hold without a root, and leaves an empty list.
  data->RecreateExtraItemDrops();
  EXPECT_TRUE(data->extraItemDrops.empty());
}

TEST(DataAssets, AnAssetThatSetsNothingHasTheBuiltInIdentity) {
  // Built directly and never read from JSON, so only the member defaults show.
  const NPC npc;
  const Item item;
  for (const AutomizedDataAsset* asset : {static_cast<const AutomizedDataAsset*>(&npc),
                                          static_cast<const AutomizedDataAsset*>(&item)}) {
    EXPECT_EQ(asset->_ID(), "0");
    EXPECT_EQ(asset->_Name(), "ItemName");
    EXPECT_TRUE(asset->CanBeDeleted);
  }
  EXPECT_EQ(item.Type(), ItemType::BASIC);
  // Nothing to merge into means the item is already at its last stage.
  EXPECT_TRUE(item.IsMaxMerge());
}

TEST(GlobalEventManager, TheTestMessageShowsTheWiringWorks) {
  TestEngine t;
  GlobalEventManager::Instance()->TestEventMessage();
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Info, "Test message to see if event works!"));
}

TEST(SerializedDictionary, StoresInOrderAndRebuildsFromTheShorterList) {
  SerializedDictionary<std::string, int> d;
  // "b" goes in before "a", so sorted storage would fail the check below.
  d["b"] = 2;
  d["a"] = 1;
  d.OnBeforeSerialize();
  EXPECT_EQ(d.keyData, (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(d.valueData, (std::vector<int>{2, 1}));

  // Four keys meet three values, so "z" has no partner and is dropped. The second "x" overwrites 1
  // with 3 but keeps the first one's place, and the old "b" and "a" are gone.
  d.keyData = {"x", "y", "x", "z"};
  d.valueData = {1, 2, 3};
  d.OnAfterDeserialize();
  EXPECT_EQ(d.entries(), (std::vector<std::pair<std::string, int>>{{"x", 3}, {"y", 2}}));
}
