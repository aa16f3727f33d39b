/*
 * Drives the asset loader through a test engine and checks who receives a finished load, when a
 * request is refused and what becomes of failed or dropped requests. Each test asks for one of the
 * two sprites registered in SetUp, then steps the engine, since delivery happens in a step and not
 * inside LoadAsset. The recording caller shows which asset arrived under which id.
 */
#include "core/assets/AssetLoader.h"

#include <gtest/gtest.h>

#include "tests/support/TestEngine.h"

namespace {

using engine::AssetReference;
using engine::Assets;

struct Caller : IAssetCaller {
  // A null asset is recorded with an empty key, so it still counts as a delivery.
  std::vector<std::pair<std::string, std::string>> got;  // (asset key, asset id)
  void GetLoadedAsset(std::shared_ptr<engine::Asset> asset, const std::string& assetId) override {
    got.emplace_back(asset ? asset->key() : "", assetId);
  }
};

struct AssetLoaderTest : ::testing::Test {
  testsupport::TestEngine t;
  Caller caller;
  AssetLoader& loader = *AssetLoader::Instance();
  void SetUp() override {
    Assets().AddSprite({"bg", ""});
    Assets().AddSprite({"coin", ""});
  }
};

TEST_F(AssetLoaderTest, HandsEachLoadToItsCallerAndRefusesASecondLoadOfTheSameReference) {
  int started = 0;
  EXPECT_TRUE(loader.LoadAsset(caller, AssetReference("bg"), "3", [&] { ++started; }));
  EXPECT_EQ(started, 1);
  // Refusal goes by the asset reference and not by the id: "7" differs from "3", yet the request
  // fails and its start callback does not run, so started stays at 1.
  EXPECT_FALSE(loader.LoadAsset(caller, AssetReference("bg"), "7", [&] { ++started; }));
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Warning,
                               "Asset refference not working: bg, asset id: 7 [IGNORE: Seems to prevent loading "
                               "same asset twice]"));
  EXPECT_FALSE(loader.allAssetsLoaded());
  EXPECT_TRUE(caller.got.empty());  // never inside the call

  t.Step();
  ASSERT_EQ(caller.got.size(), 1u);
  EXPECT_EQ(caller.got[0], std::make_pair(std::string("bg"), std::string("3")));
  EXPECT_TRUE(loader.allAssetsLoaded());
  ASSERT_EQ(loader.loadedObjects.size(), 1u);

  // Still loaded: refused until released.
  EXPECT_FALSE(loader.LoadAsset(caller, AssetReference("bg"), "3"));
  loader.ClearLoadedAssets();
  EXPECT_TRUE(loader.loadedObjects.empty());
  EXPECT_TRUE(loader.LoadAsset(caller, AssetReference("bg"), "3"));
}

TEST_F(AssetLoaderTest, AFailingLoadIsRetriedThenReportedAndStaysPending) {
  Assets().SetFailing("coin", true);
  ASSERT_TRUE(loader.LoadAsset(caller, AssetReference("coin"), "coin_1"));
  // Two steps beyond the attempt limit leave room for the last attempt to fail and be reported.
  t.Steps(AssetLoader::kLoadAttempts + 2);
  EXPECT_TRUE(caller.got.empty());
  EXPECT_FALSE(loader.allAssetsLoaded());
  ASSERT_EQ(loader.failedLoads().size(), 1u);
  EXPECT_EQ(loader.failedLoads()[0].assetId, "coin_1");
  // The last attempt logs an error instead of a retry, so a limit of 3 would give two of these
  // lines.
  EXPECT_EQ(t.log().Count("trying again"), AssetLoader::kLoadAttempts - 1);
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Error, "Could not load asset coin (asset id coin_1)"));

  // A load that recovers before the last attempt is delivered as usual.
  loader.ReleasePendingLoads();
  ASSERT_TRUE(loader.LoadAsset(caller, AssetReference("coin"), "coin_1"));
  // The first attempt fails here; coin is repaired before the second.
  t.Step();
  Assets().SetFailing("coin", false);
  t.Step();
  ASSERT_EQ(caller.got.size(), 1u);
  EXPECT_TRUE(loader.allAssetsLoaded());
  EXPECT_TRUE(loader.failedLoads().empty());
}

TEST_F(AssetLoaderTest, LoadsDroppedByAWorldSwitchReachNoOneAndCanBeAskedAgain) {
  Assets().SetLoadFrames(3);
  ASSERT_TRUE(loader.LoadAsset(caller, AssetReference("coin"), "old"));
  t.Step();
  loader.ReleasePendingLoads();
  EXPECT_TRUE(loader.allAssetsLoaded());
  ASSERT_TRUE(loader.LoadAsset(caller, AssetReference("coin"), "new"));
  // Five steps outlast the three-frame load, so a late delivery of "old" would show up as a second
  // entry.
  t.Steps(5);
  ASSERT_EQ(caller.got.size(), 1u);
  EXPECT_EQ(caller.got[0].second, "new");
}

}  // namespace
