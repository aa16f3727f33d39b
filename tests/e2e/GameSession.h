#pragma once
// A game started through its scenes for end-to-end tests: the shipped content with tutorials
// off, network time from a local NTP server, saves in a given folder; and readers for the save
// files it writes.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "app/GameScenes.h"
#include "board/BoardLinks.h"
#include "board/grids/WorldMergingGridController.h"
#include "board/items/ItemManager.h"
#include "board/tiles/WorldTileManager.h"
#include "core/AudioActions.h"
#include "core/GameAction.h"
#include "core/ShopActions.h"
#include "core/UI_Actions.h"
#include "core/database/content/Item.h"
#include "core/save/DES.h"
#include "core/save/SaveFiles.h"
#include "core/database/CurrencyType.h"
#include "core/save/records/GridsSave.h"
#include "core/save/records/PlayerData.h"
#include "core/scenes/LoadingController.h"
#include "engine/core/Clocks.h"
#include "engine/input/Input.h"
#include "engine/io/JsonRecord.h"
#include "progression/GameManager.h"
#include "screens/ui/UIController.h"
#include "tests/support/ContentOverride.h"
#include "tests/support/SavedFiles.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestPeers.h"

namespace e2e {

namespace fs = std::filesystem;

struct Session {
  testsupport::TestEngine t;
  testsupport::ContentOverride content{t};

  // `tune` may change the content further before the game reads it, and `configure` the
  // settings (after the ones set here).
  Session(const std::string& ntpHost, const fs::path& saves,
          const std::function<void(testsupport::ContentOverride&)>& tune = {},
          const std::function<void(engine::Settings&)>& configure = {}) {
    // A device whose clock is right, as a player's is: network time then sets the game clock
    // on one source's word (the fake clock's own date may be months off the server's).
    t.deviceClock().Set(engine::SystemDeviceClock().UtcTicks());
    content.Edit("tuning.json", [](nlohmann::json& j) { j["_showTutorial"] = false; });
    if (tune) tune(content);
    t->settings.Set("time.ntpHost", ntpHost);
    t->settings.Set("headless", true);  // no window: stand-in ads answer without showing
    t->settings.Set("time.worldTimeUrl", "http://127.0.0.1:9/");
    if (configure) configure(t->settings);
    t->app.persistentDataPath = saves.string();
    app::RegisterGameScenes(*t);
    t->scenes.LoadScene(0);
  }
  // The event hubs outlive the engine; a test's own handlers must not reach the next test.
  ~Session() {
    GameAction::ClearAll();
    UI_Actions::ClearAll();
    AudioActions::ClearAll();
    ShopActions::ClearAll();
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Grids::WorldMergingGridController* Grid() {
    return dynamic_cast<Grids::WorldMergingGridController*>(BoardLinks::Current().worldGrid());
  }
  // Plays until no action holds its saves back (a world switch holds them until the old world's
  // backpack is settled), then the frame that writes them.
  bool SettleSaves() {
    if (!t.StepUntil([] { return SaveCommits::Get().state()->held == 0; }, 1200)) return false;
    t.Step();
    return true;
  }
  bool Ready() {
    auto* gm = GamePlay::GameManager::Instance.get();
    auto* grid = Grid();
    return gm && gm->Initialized() && grid && !grid->GetAllTiles().empty();
  }
  // Plays until the game room is set up and its loading screen is gone; false when that takes
  // more than 4000 frames.
  bool PlayUntilSetUp() {
    return t.StepUntil([] {
      auto* gm = GamePlay::GameManager::Instance.get();
      auto* loading = engine::FindObjectOfType<Game::LoadingController>();
      return gm && gm->Initialized() && loading && !loading->IsShowing();
    }, 4000);
  }
  // Plays until the merge screen is up: a first game opens it by itself, a continued one starts
  // at home, where the player taps the merge button once the loading screen is gone.
  bool OpenMergeScreen() {
    if (!t.StepUntil([] {
          auto* gm = GamePlay::GameManager::Instance.get();
          return gm && gm->Initialized();
        }, 4000))
      return false;
    if (!Grid()) {
      auto* ui = UI::UIController::Instance.get();
      if (!ui || !ui->mergeButton()) return false;
      if (!t.StepUntil([&] {
            auto* loading = engine::FindObjectOfType<Game::LoadingController>();
            return loading && !loading->IsShowing() && ui->mergeButton()->gameObject()->activeInHierarchy();
          }, 600))
        return false;
      engine::Input::Scripted().Tap(*ui->mergeButton()->gameObject());
    }
    return t.StepUntil([&] { return Ready(); }, 600);
  }
};

// Two open tiles holding the same item that can still merge.
inline std::pair<Grids::WorldTileManager*, Grids::WorldTileManager*> EqualPair(
    Grids::WorldMergingGridController& grid) {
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

// A finger's tap: held for a few frames, as a real one is, then lifted; then the frames the bar
// needs to space its queued taps.
inline void FingerTap(testsupport::TestEngine& t, const engine::GameObject& target) {
  auto& input = engine::Input::Scripted();
  input.Press(target);
  input.Wait(6);
  input.Release();
  ASSERT_TRUE(t.StepUntil([&] { return input.Idle(); }, 100));
  t.RunFor(0.2);
}

// Frames paced by the wall clock for `seconds`: network time keeps coming from a real server,
// so a wait the game measures on its clock must pass for real.
inline void RunInRealTime(testsupport::TestEngine& t, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    t.Step();
    std::this_thread::sleep_for(std::chrono::duration<double>(testsupport::TestEngine::kStep));
  }
}

// As RunInRealTime, until `done` holds (true) or `seconds` have passed (false).
inline bool StepInRealTimeUntil(testsupport::TestEngine& t, const std::function<bool()>& done, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    t.Step();
    std::this_thread::sleep_for(std::chrono::duration<double>(testsupport::TestEngine::kStep));
  }
  return true;
}

#ifdef LF_HEADLESS_BINARY
// Runs the headless executable as the README runs the examples (or `binary`, headless) for
// `seconds` on the scripted touches of `inputFile`, with network time from `ntpHost` and saves
// in `saves`; gives its exit code and fills `output` with its log.
// An example's own options (its <feature>.args beside the .input, as the README runs it) come
// after the test's, and `overrides` after those (e.g. a content folder of the test's own in place
// of the one the README has the example write).
inline int RunHeadlessGame(const std::string& ntpHost, const fs::path& saves, const fs::path& inputFile,
                           double seconds, std::string& output, const std::string& binary = LF_HEADLESS_BINARY,
                           const std::string& overrides = "") {
  std::string exampleArgs;
  fs::path argsFile = inputFile;
  argsFile.replace_extension(".args");
  if (std::ifstream args{argsFile}) {
    for (std::string line; std::getline(args, line);)
      if (!line.empty() && line[0] != '#') exampleArgs += " " + line;
  }
  const std::string command = binary + " --headless --seconds " + std::to_string(seconds) +
                              " --ntp-host " + ntpHost + " --set time.worldTimeUrl=http://127.0.0.1:9/ --data-dir " +
                              saves.string() + " --input " + inputFile.string() + exampleArgs + overrides + " 2>&1";
  return testpeers::RunCommand(command, output);
}
#endif

// A test that plays against a local NTP server and keeps its saves in a fresh folder; skipped
// where chrony is not installed.
class GameTest : public ::testing::Test {
 protected:
  testpeers::LocalNtpServer ntp;
  testpeers::TempDir saves;

  void SetUp() override {
    if (!testpeers::LocalNtpServer::Available()) GTEST_SKIP() << "chronyd is not installed (tools/install-deps)";
    std::string why;
    ASSERT_TRUE(ntp.Start(why)) << why;
  }
};

// A record as the game wrote it to `saves` + `fileName` (e.g. "/gridsData.dat").
template <class Record>
Record ReadSave(const fs::path& saves, const std::string& fileName) {
  return testsupport::ReadSavedFile<Record>(saves.string() + fileName).value_or(Record{});
}

// A balance of a player record, or -1 when the record has no entry for that currency.
inline int SavedBalance(const PlayerData& player, CurrencyType type) {
  for (const auto& balance : player._Currency)
    if (balance && balance->_Type == type) return balance->_Count;
  return -1;
}
// The same, as the player file in `saves` holds it.
inline int SavedBalance(const fs::path& saves, CurrencyType type) {
  return SavedBalance(ReadSave<PlayerData>(saves, "/userPreferences.dat"), type);
}

// Rewrites a save file in `saves` as the game would have written it after `change` edited its
// JSON: the state a player could have left behind.
inline void EditSave(const fs::path& saves, const std::string& fileName,
                     const std::function<void(nlohmann::ordered_json&)>& change) {
  std::ifstream in(saves.string() + fileName, std::ios::binary);
  ASSERT_TRUE(in) << fileName << " was not written";
  const std::string stored((std::istreambuf_iterator<char>(in)), {});
  in.close();
  auto json = nlohmann::ordered_json::parse(DES::DecryptFromBase64(stored, SaveFiles::kDefaultKey));
  change(json);
  std::ofstream(saves.string() + fileName, std::ios::binary | std::ios::trunc)
      << DES::EncryptToBase64(json.dump(), SaveFiles::kDefaultKey);
}

// The item ID of the saved row for `index`; "(no row)" when the grid has none.
inline std::string SavedItemAt(const GridsSave& grids, Vector2Int index) {
  for (const auto& row : grids._WorldGridTileSave->_GridTilesForSave)
    if (row->_Index == index) return row->_ItemID;
  return "(no row)";
}

}  // namespace e2e
