#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "core/database/ConfigurationDatabase.h"
#include "core/database/GameData.h"
#include "core/database/content/WorldGrid.h"
#include "tests/core/database/TuningValues.h"
#include "tests/support/TestEngine.h"

using testsupport::TestEngine;

namespace {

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
    names.insert(w->Name);
    ASSERT_NE(w->WorldGrid, nullptr) << w->ID;
    EXPECT_GT(w->WorldGrid->Width() * w->WorldGrid->Height(), 0) << w->ID;
    EXPECT_TRUE(w->BackgroundWorldMergingGridReference().RuntimeKeyIsValid()) << w->ID;
    EXPECT_TRUE(w->TownUIReference().RuntimeKeyIsValid()) << w->ID;
    // The furniture set and the grid picture load by reference from the asset catalogue.
    EXPECT_TRUE(engine::Assets().Has(w->WorldTownFurnishingReference.key)) << w->ID;
    EXPECT_EQ(w->townFurnisingId, w->WorldTownFurnishingReference.key) << w->ID;
    EXPECT_TRUE(engine::Assets().Has(w->WorldGrid->BackgroundSpriteReference.key)) << w->ID;
  }
  EXPECT_EQ(names.size(), worlds.size()) << "save records name worlds by Name";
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
    ASSERT_NE(item->ItemCategory(), nullptr) << item->ID;
    const int level = item->ItemCategory()->GetLevelOfItem(item);  // throws when the chain does not list it
    EXPECT_GE(level, 1) << item->ID;
    if (item->Type() == ItemType::BAG) {
      EXPECT_NE(item->BagLevel(), nullptr) << item->ID;
      EXPECT_NE(item->AssociatedWorld(), nullptr) << item->ID;
    } else if (const Item* next = item->MergeItem()) {
      EXPECT_EQ(next->ItemCategory(), item->ItemCategory()) << item->ID;
      EXPECT_EQ(item->ItemCategory()->GetLevelOfItem(next), level + 1) << item->ID;
    } else {
      EXPECT_EQ(level, static_cast<int>(item->ItemCategory()->ItemInCategories().size())) << item->ID;
    }
  }
  std::set<ItemType> kinds;
  for (const ItemCategory* chain : root->ItemCategoryContainer()->Items) {
    kinds.insert(chain->ItemType());
    for (const ItemInCategory& entry : chain->ItemInCategories()) {
      ASSERT_NE(entry.Item(), nullptr) << chain->ID;
      EXPECT_EQ(entry.Item()->ItemCategory(), chain) << entry.Item()->ID;
      EXPECT_EQ(entry.ItemCategory(), chain);
    }
    if (chain->ItemType() == ItemType::BASIC) {
      EXPECT_NE(chain->AssociatedWorld(), nullptr) << chain->ID;
      EXPECT_GE(chain->ItemInCategories().size(), 8u) << chain->ID;
    }
  }
  EXPECT_EQ(kinds.size(), 7u) << "every kind of item has a chain";
}

TEST_F(ShippedDatabase, TheTuningFileSetsAllSeventyThreeValues) {
  std::ifstream in(ConfigurationDatabase::DatabaseDir() / "tuning.json");
  const auto file = nlohmann::ordered_json::parse(in);
  std::set<std::string> keys;
  for (const auto& [key, value] : file.items())
    if (key != "kind" && key != "ID" && key != "Name") keys.insert(key);
  const DataContainer* d = root->DataContainer();
  for (const auto& v : dbtest::TuningValues()) {
    EXPECT_EQ(keys.erase(v.key), 1u) << v.key << " is not in the file";
    if (file.contains(v.key)) {
      EXPECT_TRUE(dbtest::SameJson(v.read(*d), file.at(v.key))) << v.key;
    }
  }
  EXPECT_TRUE(keys.empty()) << "keys the record does not read: " << *keys.begin();
  EXPECT_FALSE(d->extraItemDrops().empty());
  EXPECT_EQ(GameData::Instance()->extraItemDrops, d->extraItemDrops());
}
