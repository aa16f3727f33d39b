// Plays the core move through the real scenes and input: a scripted drag merges two equal items
// on the world grid; after a restart on the same save folder the merge result is still there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/GameScenes.h"
#include "board/BoardLinks.h"
#include "board/grids/WorldMergingGridController.h"
#include "board/items/ItemManager.h"
#include "board/tiles/WorldTileManager.h"
#include "core/database/content/Item.h"
#include "core/save/DES.h"
#include "core/save/SaveFiles.h"
#include "core/save/records/GridsSave.h"
#include "engine/input/Input.h"
#include "core/scenes/LoadingController.h"
#include "screens/ui/UIController.h"
#include "engine/io/JsonRecord.h"
#include "progression/GameManager.h"
#include "tests/support/ContentOverride.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestPeers.h"

namespace {

namespace fs = std::filesystem;

struct Session {
  testsupport::TestEngine t;
  testsupport::ContentOverride content{t};

  Session(const std::string& ntpHost, const fs::path& saves) {
    content.Edit("tuning.json", [](nlohmann::json& j) { j["_showTutorial"] = false; });
    t->settings.Set("time.ntpHost", ntpHost);
    t->settings.Set("time.worldTimeUrl", "http://127.0.0.1:9/");
    t->app.persistentDataPath = saves.string();
    app::RegisterGameScenes(*t);
    t->scenes.LoadScene(0);
  }
  Grids::WorldMergingGridController* Grid() {
    return dynamic_cast<Grids::WorldMergingGridController*>(BoardLinks::Current().worldGrid());
  }
  bool Ready() {
    auto* gm = GamePlay::GameManager::Instance.get();
    auto* grid = Grid();
    return gm && gm->Initialized() && grid && !grid->GetAllTiles().empty();
  }
};

// Two open tiles holding the same item that can still merge.
std::pair<Grids::WorldTileManager*, Grids::WorldTileManager*> EqualPair(Grids::WorldMergingGridController& grid) {
  auto tiles = grid.GetAllTiles();
  for (auto* a : tiles)
    for (auto* b : tiles) {
      if (a == b || a->TileState() != Grids::WorldGridTileState::ITEM || b->TileState() != Grids::WorldGridTileState::ITEM)
        continue;
      auto *ia = a->AttachedItem(), *ib = b->AttachedItem();
      if (ia && ib && ia->Item() == ib->Item() && !ia->Item()->IsMaxMerge()) return {a, b};
    }
  return {nullptr, nullptr};
}

std::string SavedItemAt(const fs::path& saves, Vector2Int index) {
  std::ifstream in(saves / "gridsData.dat", std::ios::binary);
  const std::string stored((std::istreambuf_iterator<char>(in)), {});
  GridsSave grids;
  engine::io::FromText(DES::DecryptFromBase64(stored, SaveFiles::kDefaultKey), grids);
  for (const auto& row : grids._WorldGridTileSave->_GridTilesForSave)
    if (row->_Index == index) return row->_ItemID;
  return "(no row)";
}

TEST(MergeE2E, AScriptedDragMergesTwoItemsAndTheResultSurvivesARestart) {
  if (!testpeers::LocalNtpServer::Available()) GTEST_SKIP() << "chronyd is not installed (tools/install-deps)";
  testpeers::LocalNtpServer ntp;
  std::string why;
  ASSERT_TRUE(ntp.Start(why)) << why;
  testpeers::TempDir saves;

  Vector2Int target;
  std::string mergedId;
  {
    Session game(ntp.hostPort(), saves.path());
    ASSERT_TRUE(game.t.StepUntil([&] { return game.Ready(); }, 4000));
    auto [from, to] = EqualPair(*game.Grid());
    ASSERT_NE(from, nullptr) << "the sample world starts with no two equal items";
    const ::Item* merged = from->AttachedItem()->Item()->MergeItem();
    target = to->TileIndex();
    mergedId = merged->ID;

    engine::Input::Scripted().Drag(*from->TileObject(), *to->TileObject(), 8);
    ASSERT_TRUE(game.t.StepUntil([&] {
      auto* item = to->AttachedItem();
      return item && item->Item() == merged;
    }, 600));
    EXPECT_EQ(from->TileState(), Grids::WorldGridTileState::EMPTY);
    game.t.RunFor(1);
    EXPECT_EQ(SavedItemAt(saves.path(), target), mergedId);
    game.t->RequestQuit();
    game.t.Step();
  }
  {
    Session again(ntp.hostPort(), saves.path());
    // A continued game starts at home; the player opens the merge screen with its button.
    ASSERT_TRUE(again.t.StepUntil([&] {
      auto* gm = GamePlay::GameManager::Instance.get();
      return gm && gm->Initialized();
    }, 4000));
    if (!again.Grid()) {
      auto* ui = UI::UIController::Instance.get();
      ASSERT_NE(ui, nullptr);
      ASSERT_NE(ui->mergeButton(), nullptr);
      // Once the loading screen is gone, nothing covers the home buttons.
      ASSERT_TRUE(again.t.StepUntil([&] {
        auto* loading = engine::FindObjectOfType<Game::LoadingController>();
        return loading && !loading->IsShowing() && ui->mergeButton()->gameObject()->activeInHierarchy();
      }, 600));
      engine::Input::Scripted().Tap(*ui->mergeButton()->gameObject());

    }
    ASSERT_TRUE(again.t.StepUntil([&] { return again.Ready(); }, 600));
    auto* tile = again.Grid()->GetTileByIndex(target);
    ASSERT_NE(tile, nullptr);
    ASSERT_NE(tile->AttachedItem(), nullptr);
    EXPECT_EQ(tile->AttachedItem()->Item()->ID, mergedId);
  }
}

}  // namespace

namespace {

// The README's scripted-play example keeps working: run as the README shows, it merges the two
// flowers and the save holds the result.
TEST(MergeE2E, TheReadmeInputExampleMergesTwoFlowers) {
  if (!testpeers::LocalNtpServer::Available()) GTEST_SKIP() << "chronyd is not installed (tools/install-deps)";
  testpeers::LocalNtpServer ntp;
  std::string why;
  ASSERT_TRUE(ntp.Start(why)) << why;
  testpeers::TempDir saves;
  const std::string example = (testpeers::ProjectRoot() / "tools" / "examples" / "merge-two-flowers.input").string();
  const std::string command = std::string(LF_GAME_BINARY) + " --headless --seconds 12 --ntp-host " + ntp.hostPort() +
                              " --set time.worldTimeUrl=http://127.0.0.1:9/ --data-dir " + saves.path().string() +
                              " --input " + example + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
  ASSERT_EQ(::pclose(pipe), 0) << output;
  EXPECT_EQ(SavedItemAt(saves.path(), {1, 1}), "") << output;
  EXPECT_EQ(SavedItemAt(saves.path(), {3, 1}), "flowers-2") << output;
}

}  // namespace

