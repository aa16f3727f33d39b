/*
 * Loads worlds from the game content and checks which icons are requested, where finished assets
 * end up and when the world counts as loaded. WorldLoader sends its requests through AssetLoader,
 * and the engine must be stepped before the results arrive. The expected icons are worked out
 * separately from the item chains and compared with the loader's own sprite list. Start must run
 * first in the fixture's tests, because it fetches the content root and the loader.
 */
#include "core/assets/WorldLoader.h"

#include <gtest/gtest.h>

#include <set>

#include "core/assets/AssetLoader.h"
#include "core/database/ConfigurationDatabase.h"
#include "core/database/GameData.h"
#include "tests/support/ContentOverride.h"
#include "tests/support/TestEngine.h"

namespace {

// The items whose icons a world needs, by the shipped content's chains.
std::set<std::string> ItemsOfChains(const GameWindow::DatabaseReferences& root, const Worlds::World* world) {
  // A set, because one item can sit in several chains and its icon is needed once.
  std::set<std::string> ids;
  for (const ItemCategory* chain : root.ItemCategoryContainer()->Items) {
    // An ordinary chain belongs to a world as a whole, while in a BAG chain the world of each
    // single item decides.
    const bool worldChain = chain->ItemType() != ItemType::BAG && chain->AssociatedWorld() == world;
    // Chains that are neither BASIC nor BAG count for whichever world is loaded, even when they
    // are associated with another one.
    const bool shared = chain->ItemType() != ItemType::BASIC && chain->ItemType() != ItemType::BAG;
    for (const ItemInCategory& entry : chain->ItemInCategories()) {
      const bool bagOfWorld = chain->ItemType() == ItemType::BAG && entry.Item()->AssociatedWorld() == world;
      if (worldChain || shared || bagOfWorld) ids.insert(entry.Item()->ID);
    }
  }
  return ids;
}

struct WorldLoaderTest : ::testing::Test {
  testsupport::TestEngine t;
  const GameWindow::DatabaseReferences* root = nullptr;
  WorldLoader* loader = nullptr;
  void Start() {
    root = GameData::Instance()->DatabaseReferences;
    ASSERT_NE(root, nullptr);
    loader = WorldLoader::Instance();
  }
  const Worlds::World* World(int i) { return root->WorldsContainer()->Items.at(i); }
};

TEST_F(WorldLoaderTest, LoadsTheWorldObjectsAndEveryIconTheWorldShowsAndOnlyThose) {
  Start();
  loader->LoadWorld(World(0), root);
  const auto expected = ItemsOfChains(*root, World(0));
  std::set<std::string> requested;
  for (const auto& entry : loader->_loadedWorldSprites) requested.insert(entry.itemID);
  EXPECT_EQ(requested, expected);
  // The set comparison above hides repeats; equal sizes show that no item was listed twice.
  EXPECT_EQ(loader->_loadedWorldSprites.size(), expected.size());  // each once
  EXPECT_FALSE(loader->worldLoaded());

  ASSERT_TRUE(t.StepUntil([&] { return loader->worldLoaded() && AssetLoader::Instance()->allAssetsLoaded(); }, 20));
  EXPECT_NE(loader->loadedMergingBackground, nullptr);
  EXPECT_NE(loader->loadedTownUI, nullptr);
  EXPECT_NE(loader->worldTownFurnishing, nullptr);
  EXPECT_NE(loader->worldGridBackgroundSprite, nullptr);
  const std::string oneOfTheWorld = *expected.begin();
  EXPECT_NE(loader->GetLoadedSprite(oneOfTheWorld), nullptr);
  // Items read their icon through the loader.
  EXPECT_EQ(ConfigurationDatabase::Get().database().Find<Item>(oneOfTheWorld)->Icon(),
            loader->GetLoadedSprite(oneOfTheWorld));

  // A second world drops the first one's icons; shared ones come again.
  const auto second = ItemsOfChains(*root, World(1));
  loader->LoadWorld(World(1), root);
  ASSERT_TRUE(t.StepUntil([&] { return loader->worldLoaded(); }, 20));
  for (const std::string& id : expected) {
    // An id in both sets must have an icon again after the switch, and one that only the first
    // world used must give null.
    if (second.count(id)) {
      EXPECT_NE(loader->GetLoadedSprite(id), nullptr) << id;
    } else {
      EXPECT_EQ(loader->GetLoadedSprite(id), nullptr) << id;
    }
  }
}

TEST_F(WorldLoaderTest, AnIconStillLoadingIsAnEmptyPlaceholderAndKeepsTheWorldIncomplete) {
  Start();
  // With five frames per load, the single step below leaves the first icon listed but without its
  // sprite.
  engine::Assets().SetLoadFrames(5);
  loader->LoadWorld(World(0), root);
  const std::string id = loader->_loadedWorldSprites.front().itemID;
  t.Step();
  EXPECT_EQ(loader->GetLoadedSprite(id), nullptr);
  EXPECT_FALSE(loader->worldLoaded());
}

TEST_F(WorldLoaderTest, AssetsOfTheWrongTypeOrForNoPlaceholderAreOnlyListed) {
  Start();
  loader->LoadWorld(World(0), root);
  ASSERT_TRUE(t.StepUntil([&] { return loader->worldLoaded(); }, 20));
  // Counted before the two direct deliveries below, so the last check sees just what they add.
  const std::size_t listed = loader->loadedAssets.size();
  auto sprite = std::make_shared<engine::SpriteAsset>("pic", std::make_shared<const engine::Sprite>());
  // A sprite under the id of the merging background has the wrong type. The background ends up
  // null, so worldLoaded falls back to false although it was true before.
  loader->GetLoadedAsset(sprite, WorldLoader::kMergingBackgroundId);
  EXPECT_EQ(loader->loadedMergingBackground, nullptr);
  EXPECT_FALSE(loader->worldLoaded());
  loader->GetLoadedAsset(sprite, "no-such-item");
  EXPECT_EQ(loader->GetLoadedSprite("no-such-item"), nullptr);
  EXPECT_EQ(loader->loadedAssets.size(), listed + 2);
}

TEST(WorldLoaderContent, AnItemInTwoRequestedSetsIsAskedForOnceWithTheWarning) {
  // The shipped content, but with the coin chain belonging to the first world as well: its
  // items are then both world items and currencies.
  testsupport::TestEngine t;
  // The edit comes before GameData is asked for its root, so the world below is loaded from the
  // changed chain.
  testsupport::ContentOverride content(t);
  int coins = 0;
  content.Edit("itemCategories.json", [&](nlohmann::json& json) {
    for (auto& chain : json["Items"]) {
      if (chain["ID"] != "chain-coins") continue;
      chain["_AssociatedWorld"] = "W1";
      coins = static_cast<int>(chain["_ItemInCategories"].size());
    }
  });
  // Without this a missing chain would leave coins at 0, and the warning count below would match
  // without testing anything.
  ASSERT_GT(coins, 0);

  const auto* root = GameData::Instance()->DatabaseReferences;
  ASSERT_NE(root, nullptr);
  WorldLoader& loader = *WorldLoader::Instance();
  loader.LoadWorld(root->WorldsContainer()->Items.front(), root);
  // Each coin is asked for twice, and the second request is refused with this warning. A chain of
  // five coins would give five warnings and still only five list entries.
  EXPECT_EQ(t.log().Count("Asset refference not working: "), coins);
  std::set<std::string> unique;
  for (const auto& entry : loader._loadedWorldSprites) unique.insert(entry.itemID);
  EXPECT_EQ(unique.size(), loader._loadedWorldSprites.size());
}

}  // namespace
