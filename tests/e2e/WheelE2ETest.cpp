// The wheel of fortune through the assembled game: the README's example wins a free spin from the
// treasure bag, spins it in the window the town's wheel button opens and claims the win, and the
// wheel file and the player file agree with the prize after a restart; a game killed between the
// spin and the claim offers the same win when the wheel opens again.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <thread>

#include "core/database/CurrencyType.h"
#include "core/save/records/PlayerData.h"
#include "core/save/records/SkinsData.h"
#include "core/save/records/SpawnerData.h"
#include "core/save/records/WheelOfFortuneSaveData.h"
#include "engine/input/Input.h"
#include "shop/wheel/WheelOfFortuneController.h"
#include "shop/wheel/ui/UIWheelOfFortunePanel.h"
#include "tests/e2e/GameSession.h"
#include "tests/support/TestPeers.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
namespace Wheel = WheelOfFortune::UI;

// Parses a table of the shipped content under the project root, not the generated copy the game
// runs on. A missing or malformed file makes the parse throw, so it can't pass for an empty table.
json ContentFile(const char* name) {
  std::ifstream in(testpeers::ProjectRoot() / "content" / "database" / name);
  return json::parse(in);
}

// What a claimed segment leaves in the player's files, worked out from the shipped content.
struct Prize {
  std::string id;
  CurrencyType currency = CurrencyType::SOFT;
  // Zero means the prize is no currency. The default type above is then harmless, since a zero
  // amount is added to that balance.
  int currencyAmount = 0;
  std::vector<std::string> queued;
  std::string skin;
};

// Finds the reward by ID and sorts it into one of three outcomes: a skin, which returns at once
// without looking up an item; a currency with its amount; or pieces to be queued. An ID that no
// reward has gives a prize with nothing but that ID filled in.
Prize PrizeOf(const std::string& rewardId) {
  Prize prize;
  prize.id = rewardId;
  const json rewards = ContentFile("wheelRewards.json");
  const json items = ContentFile("items.json");
  for (const auto& reward : rewards) {
    if (reward.at("ID") != rewardId) continue;
    if (reward.at("kind") == "WheelOfFortuneSkin") {
      prize.skin = reward.at("Skin");
      return prize;
    }
    const int amount = reward.at("Amount");
    for (const auto& item : items.at("Items")) {
      if (item.at("ID") != reward.at("_Item")) continue;
      if (item.at("_Type") == "CURRENCY") {
        prize.currency = *ParseEnumName<CurrencyType>(item.at("_CurrencyType").get<std::string>());
        prize.currencyAmount = amount;
      } else {
        // One entry for each piece, the way the spawner file lists them: an amount of 3 becomes
        // the same ID three times, so the list compares directly with what Queued returns.
        prize.queued.assign(static_cast<std::size_t>(amount), item.at("ID").get<std::string>());
      }
    }
  }
  return prize;
}

// Item IDs in their saved order. Comparing the whole list with a prize also proves that nothing
// else is waiting there.
std::vector<std::string> Queued(const fs::path& saves) {
  std::vector<std::string> out;
  for (const auto& entry : e2e::ReadSave<SpawnerData>(saves, "/spawner.dat")._SpawnerSavableObject) out.push_back(entry->_ItemId);
  return out;
}

// A record still null after the load counts as owning no skins, so a caller can search the result
// without a check of its own.
std::vector<std::string> OwnedSkins(const fs::path& saves) {
  SaveFiles files(std::string(SaveFiles::kDefaultKey), [] { return false; });
  std::shared_ptr<SkinsData> record;
  files.Load(record, "/skinsData.dat");
  return record ? record->npcSkinsID : std::vector<std::string>{};
}

class WheelE2E : public e2e::GameTest {
 protected:
  // Kept apart from the saves folder: it takes the generated content, the input scripts written
  // here and the killed game's error output.
  testpeers::TempDir content;

  // The example's own content, written where this test keeps it instead of the README's folder.
  std::string FreeSpinContent() {
    const fs::path dir = content.path() / "content";
    std::string output;
    const std::string command =
        "python3 " + (testpeers::ProjectRoot() / "tools" / "free-spin-content").string() + " " + dir.string();
    // The script's error stream is merged into the output so that a failure shows its complaint. A
    // fatal assertion can't be used in a function that returns a value, so failure is an empty
    // string and each caller has to assert on it.
    if (testpeers::RunCommand(command + " 2>&1", output) != 0) {
      ADD_FAILURE() << output;
      return {};
    }
    return dir.string();
  }
  // The segment the game's log says the spin stopped on, and its reward.
  static std::pair<int, std::string> StoppedOn(const std::string& log) {
    std::smatch m;
    static const std::regex line(R"(The wheel stops on segment (\d+) \(([^)]+)\))");
    // Only the first stop in the log counts. "The wheel stops on segment 3 (abc)" gives {3,
    // "abc"}; a log without such a line gives segment -1, which callers test before using it as an
    // index.
    if (!std::regex_search(log, m, line)) return {-1, ""};
    return {std::stoi(m[1]), m[2]};
  }
  // A null target is a fatal failure, but it leaves only this helper: the calling test carries on
  // with its next line. The steps after the tap give the game frames in which to act on it.
  static void Tap(e2e::Session& game, engine::GameObject* target) {
    ASSERT_NE(target, nullptr);
    engine::Input::Scripted().Tap(*target);
    game.t.Steps(3);
  }
};

#ifdef LF_GAME_BINARY
TEST_F(WheelE2E, TheReadmeWheelExampleSpinsItsFreeSpinAndTheFilesAgreeWithThePrizeAfterARestart) {
  const std::string dir = FreeSpinContent();
  ASSERT_FALSE(dir.empty());
  const fs::path example = testpeers::ProjectRoot() / "tools" / "examples" / "wheel.input";
  std::string output;
  ASSERT_EQ(e2e::RunHeadlessGame(ntp.hostPort(), saves.path(), example, 19, output, LF_GAME_BINARY,
                                 " --set content.dir=" + dir),
            0)
      << output;
  const auto [segment, rewardId] = StoppedOn(output);
  ASSERT_GE(segment, 0) << output;
  EXPECT_NE(output.find("Gave the wheel's win " + rewardId), std::string::npos) << output;
  EXPECT_NE(output.find("WHEEL_OF_FORTUNE_SPIN: Free"), std::string::npos);

  // Run once after the spin and again after the restart, both times against the segment and reward
  // of the first run's log, so the second pass proves that nothing was lost or paid twice. An
  // assertion that fails in here ends the lambda, not the test.
  auto check = [&](const std::string& log) {
    const auto wheel = e2e::ReadSave<WheelOfFortuneSaveData>(saves.path(), "/wheelOfFortuneData.dat");
    ASSERT_EQ(wheel.SelectedItems.size(), 8u) << log;
    EXPECT_EQ(wheel.SelectedItems[static_cast<std::size_t>(segment)], rewardId);
    EXPECT_EQ(wheel.NextSpinResult, -1) << "the win was claimed";
    const auto player = e2e::ReadSave<PlayerData>(saves.path(), "/userPreferences.dat");
    EXPECT_EQ(player._FreeWheelOfFortuneSpins, 0) << "the treasure bag's spin was spent";
    const Prize prize = PrizeOf(rewardId);
    // A new game's 50 coins, 25 gems and 100 energy, and the prize.
    const std::map<CurrencyType, int> start{{CurrencyType::SOFT, 50}, {CurrencyType::HARD, 25}, {CurrencyType::ENERGY, 100}};
    // Only the prize's own currency may have moved. A win of 20 soft currency would ask for 70, 25
    // and 100; a skin or a piece leaves all three at their starting counts.
    for (const auto& [type, count] : start)
      EXPECT_EQ(e2e::SavedBalance(player, type), count + (prize.currency == type ? prize.currencyAmount : 0))
          << EnumName(type) << " after winning " << rewardId;
    EXPECT_EQ(Queued(saves.path()), prize.queued);
    if (!prize.skin.empty()) {
      const auto skins = OwnedSkins(saves.path());
      EXPECT_NE(std::find(skins.begin(), skins.end(), prize.skin), skins.end());
    }
  };
  check(output);
  // Read before the restart, because the second run uses the same folder and may write this file
  // again.
  const auto firstWheel = e2e::ReadSave<WheelOfFortuneSaveData>(saves.path(), "/wheelOfFortuneData.dat");

  // A restart on the same folder: the same wheel (its day is not over) and the same prize.
  const fs::path idle = content.path() / "idle.input";
  // The unnamed stream closes at the end of the statement, so the script is complete on disk
  // before the game opens it.
  std::ofstream(idle) << "8.0 quit\n";
  std::string again;
  ASSERT_EQ(e2e::RunHeadlessGame(ntp.hostPort(), saves.path(), idle, 9, again, LF_GAME_BINARY,
                                 " --set tutorials.show=false --set content.dir=" + dir),
            0)
      << again;
  check(again);
  const auto restarted = e2e::ReadSave<WheelOfFortuneSaveData>(saves.path(), "/wheelOfFortuneData.dat");
  EXPECT_EQ(restarted.SelectedItems, firstWheel.SelectedItems);
  // The stamp is compared as well as the segments: a redraw that happened to pick the same eight
  // rewards would still show here.
  EXPECT_EQ(restarted.LastAutoRefreshTimeTicks, firstWheel.LastAutoRefreshTimeTicks);
}
#endif

#ifdef LF_HEADLESS_BINARY
TEST_F(WheelE2E, AGameKilledBetweenTheSpinAndTheClaimOffersTheSameWinWhenTheWheelOpensAgain) {
  const std::string dir = FreeSpinContent();
  ASSERT_FALSE(dir.empty());
  // The README example up to the spin; the claim never comes.
  const fs::path input = content.path() / "spin.input";
  {
    std::ifstream example(testpeers::ProjectRoot() / "tools" / "examples" / "wheel.input");
    std::ofstream out(input);
    for (std::string line; std::getline(example, line);)
      if (line.rfind("16.0", 0) != 0 && line.rfind("17.0", 0) != 0) out << line << "\n";
  }
  const std::string data = saves.path().string();
  // The game's 900 seconds outlast the 240 seconds of polling below, so it should still be running
  // when the kill comes.
  testpeers::PeerProcess game({LF_HEADLESS_BINARY, "--seconds", "900", "--ntp-host", ntp.hostPort(), "--set",
                               "time.worldTimeUrl=http://127.0.0.1:9/", "--data-dir", data, "--input", input.string(),
                               "--set", "tutorials.show=false", "--set", "content.dir=" + dir},
                              content.path() / "game.err");
  // Killed the moment the spin's result and the spent free spin are on disk.
  int won = -1;
  std::vector<std::string> wheelIds;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(240);
  while (std::chrono::steady_clock::now() < deadline) {
    game.ReadLine(std::chrono::milliseconds(5));  // keeps its output flowing
    const auto wheel = testsupport::ReadSavedFile<WheelOfFortuneSaveData>(saves.path() / "wheelOfFortuneData.dat");
    const auto player = testsupport::ReadSavedFile<PlayerData>(saves.path() / "userPreferences.dat");
    // The result and the spent spin are in two files, so both must have arrived. Killing on the
    // first alone could leave a saved win beside a free spin that still looks unspent.
    if (wheel && wheel->NextSpinResult >= 0 && player && player->_FreeWheelOfFortuneSpins == 0) {
      won = wheel->NextSpinResult;
      wheelIds = wheel->SelectedItems;
      break;
    }
  }
  ASSERT_GE(won, 0) << "the spin never reached the disk";
  // A game that had already quit would have had its chance to save on the way out, and the test
  // would no longer be about a kill.
  ASSERT_TRUE(game.Alive()) << "the game ended before it could be killed";
  game.Kill();
  const std::string rewardId = wheelIds.at(static_cast<std::size_t>(won));
  const Prize prize = PrizeOf(rewardId);
  // Taken after the kill and before the claim, so the difference checked later is the claim's
  // alone.
  const int before = e2e::SavedBalance(saves.path(), prize.currency);

  e2e::Session again(ntp.hostPort(), saves.path());
  ASSERT_TRUE(again.PlayUntilSetUp());
  again.t.RunFor(1.0);
  auto* ui = UI::UIController::Instance.get();
  ASSERT_TRUE(ui && ui->_wheelOfFortuneButton);
  // The session may come up on the merge screen; the wheel's button is tapped from the town.
  if (auto* merge = GamePlay::GameManager::Instance->worldMergingController();
      merge && merge->gameObject()->activeInHierarchy())
    Tap(again, merge->backToTownButton()->gameObject());
  Tap(again, ui->_wheelOfFortuneButton->gameObject());
  auto* panel = engine::FindObjectOfType<Wheel::UIWheelOfFortunePanel>();
  ASSERT_TRUE(panel && panel->gameObject()->activeInHierarchy());
  ASSERT_TRUE(panel->_winPanel->gameObject()->activeInHierarchy()) << "the unclaimed win is offered at once";
  auto* wheel = WheelOfFortune::WheelOfFortuneController::Instance();
  EXPECT_EQ(wheel->NextSpinResult(), won);
  EXPECT_EQ(wheel->GetSpinResultItem()->ID, rewardId);
  EXPECT_EQ(e2e::ReadSave<WheelOfFortuneSaveData>(saves.path(), "/wheelOfFortuneData.dat").SelectedItems, wheelIds)
      << "the wheel is not drawn anew under a waiting win";
  EXPECT_FALSE(panel->_spinFreeButton->gameObject()->activeSelf()) << "the free spin was spent with the spin";

  // Stays null if no button has that name, and Tap then reports it.
  engine::GameObject* claim = nullptr;
  for (auto* button : panel->_winPanel->GetComponentsInChildren<engine::Button>())
    if (button->gameObject()->name() == "ClaimButton") claim = button->gameObject();
  Tap(again, claim);
  EXPECT_FALSE(panel->_winPanel->gameObject()->activeInHierarchy());
  EXPECT_EQ(e2e::ReadSave<WheelOfFortuneSaveData>(saves.path(), "/wheelOfFortuneData.dat").NextSpinResult, -1);
  const auto player = e2e::ReadSave<PlayerData>(saves.path(), "/userPreferences.dat");
  EXPECT_EQ(e2e::SavedBalance(player, prize.currency), before + prize.currencyAmount);
  EXPECT_EQ(Queued(saves.path()), prize.queued);
  EXPECT_EQ(player._FreeWheelOfFortuneSpins, 0);

  // New prizes for 5 gems, then a spin for 10.
  const int gems = e2e::SavedBalance(saves.path(), CurrencyType::HARD);
  const std::int64_t drawn = e2e::ReadSave<WheelOfFortuneSaveData>(saves.path(), "/wheelOfFortuneData.dat").LastAutoRefreshTimeTicks;
  again.t.RunFor(0.5);
  Tap(again, panel->_refreshButton->shopItemButton->button->gameObject());
  EXPECT_EQ(e2e::SavedBalance(saves.path(), CurrencyType::HARD), gems - 5);
  // Drawn anew and stamped now (the killed run's clock ran ahead of this one, so not later).
  EXPECT_NE(e2e::ReadSave<WheelOfFortuneSaveData>(saves.path(), "/wheelOfFortuneData.dat").LastAutoRefreshTimeTicks, drawn);
  Tap(again, panel->_spinCurrencyButton->shopItemButton->button->gameObject());
  // Both purchases together: from 25 gems, the new prizes leave 20 and the spin leaves 10.
  EXPECT_EQ(e2e::SavedBalance(saves.path(), CurrencyType::HARD), gems - 15);
  EXPECT_TRUE(panel->_wheelController->IsSpinning());
  // The result is on disk while the wheel still turns. That is what lets a game killed in mid-spin
  // offer the same win later.
  EXPECT_GE(e2e::ReadSave<WheelOfFortuneSaveData>(saves.path(), "/wheelOfFortuneData.dat").NextSpinResult, 0);
  ASSERT_TRUE(again.t.StepUntil([&] { return panel->_winPanel->gameObject()->activeInHierarchy(); }, 120 * 8));
}
#endif

}  // namespace
