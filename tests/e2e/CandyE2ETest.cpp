// The candy game through the assembled game: the README example plays its first level and claims
// the level's pass reward; a game killed mid-level comes back with the board and the hammers it
// last wrote; the hub's button and the event's popup open one candy screen at a time.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "core/GameAction.h"
#include "core/database/CurrencyType.h"
#include "core/save/DES.h"
#include "core/save/SaveFiles.h"
#include "core/save/records/HalloweenMiniGameSave.h"
#include "engine/input/Input.h"
#include "minigames/candy/BagSlot.h"
#include "minigames/candy/CandyGrid.h"
#include "minigames/candy/CandyGridItem.h"
#include "minigames/candy/GridItem.h"
#include "minigames/candy/HalloweenMinigame.h"
#include "minigames/candy/HalloweenTutorial.h"
#include "minigames/candy/ObstructorsGrid.h"
#include "minigames/ui/UI_MiniGamePromoPopup.h"
#include "tests/e2e/GameSession.h"
#include "tests/support/SavedFiles.h"

namespace {

using Game::MiniGame::Halloween::HalloweenMiniGameSave;
using Game::MiniGame::Halloween::HalloweenMinigame;
namespace fs = std::filesystem;

class CandyE2E : public e2e::GameTest {
 protected:
  // What the README writes into an empty data folder before the example: a player past the
  // collection tutorial (this build has none to play) with `hammers` hammers.
  void SeedPlayer(int hammers) {
    Write("/userPreferences.dat", R"({"_collectionTutorialShown":true})");
    Write("/halloween.dat", R"({"halloweenCurrencyCount":)" + std::to_string(hammers) + "}");
  }
  void Write(const std::string& file, const std::string& json) {
    std::ofstream(saves.path().string() + file, std::ios::binary | std::ios::trunc)
        << DES::EncryptToBase64(json, SaveFiles::kDefaultKey);
  }
  HalloweenMiniGameSave Record() { return e2e::ReadSave<HalloweenMiniGameSave>(saves.path(), "/halloween.dat"); }
  static std::vector<Game::MiniGame::UI::UI_MiniGamePromoPopup*> Promos() {
    std::vector<Game::MiniGame::UI::UI_MiniGamePromoPopup*> out;
    for (auto* popup : engine::FindObjectsOfType<Game::MiniGame::UI::UI_MiniGamePromoPopup>())
      if (!popup->gameObject()->IsDestroyQueued()) out.push_back(popup);
    return out;
  }
  static int Screens() {
    int n = 0;
    for (auto* screen : engine::FindObjectsOfType<HalloweenMinigame>())
      if (!screen->gameObject()->IsDestroyQueued()) ++n;
    return n;
  }
  // Opens the candy game from the home screen as a player does, the event's popup closed first.
  static HalloweenMinigame* OpenFromTown(e2e::Session& game) {
    for (auto* promo : Promos()) promo->Close();
    game.t.Steps(2);
    if (auto* merge = GamePlay::GameManager::Instance->worldMergingController();
        merge && merge->gameObject()->activeInHierarchy()) {
      engine::Input::Scripted().Tap(*merge->backToTownButton()->gameObject());
      game.t.Steps(10);
    }
    auto* ui = UI::UIController::Instance.get();
    EXPECT_TRUE(ui && ui->_halloweenMiniGameButton->gameObject()->activeInHierarchy());
    if (!ui) return nullptr;
    engine::Input::Scripted().Tap(*ui->_halloweenMiniGameButton->gameObject());
    game.t.Steps(5);
    return HalloweenMinigame::Instance.get();
  }
};

#ifdef LF_GAME_BINARY
TEST_F(CandyE2E, TheReadmeCandyExampleFinishesTheFirstLevelAndClaimsItsPassReward) {
  SeedPlayer(5);
  const fs::path example = testpeers::ProjectRoot() / "tools" / "examples" / "candy.input";
  std::string output;
  ASSERT_EQ(e2e::RunHeadlessGame(ntp.hostPort(), saves.path(), example, 19, output), 0) << output;
  EXPECT_NE(output.find("HALLOWEEN_PLAYED_FIRST"), std::string::npos) << output;
  EXPECT_NE(output.find("HALLOWEEN_LEVEL_COMPLETED:1"), std::string::npos) << output;
  const HalloweenMiniGameSave record = Record();
  ASSERT_FALSE(record.battlePassProgress.empty()) << output;
  EXPECT_TRUE(record.battlePassProgress[0]->completed);
  EXPECT_TRUE(record.battlePassProgress[0]->basicRewardClaimed);
  EXPECT_FALSE(record.battlePassProgress[0]->premiumRewardClaimed);
  EXPECT_EQ(record.halloweenCurrencyCount, 2) << "three taps of five hammers";
  EXPECT_EQ(record.currentLevelIndex, 1);
  EXPECT_EQ(record.currentLevelId, "candy-level-2");
  EXPECT_EQ(record.pumpkinPositions.size(), 25u) << "level 2 waits under its pumpkins";
  EXPECT_EQ(record.savedCandySlots.size(), 3u);
  EXPECT_FALSE(record.firstPlay);
  EXPECT_GT(record.firstPlayTime, 0);
  // The pass's free reward of level 1: 20 coins on a new game's 50.
  EXPECT_EQ(e2e::SavedBalance(saves.path(), CurrencyType::SOFT), 70);
}
#endif

#ifdef LF_HEADLESS_BINARY
TEST_F(CandyE2E, AGameKilledMidLevelComesBackWithTheBoardAndHammersItLastWrote) {
  SeedPlayer(6);
  // The README example up to its first candy, and one tap more on a pumpkin over nothing.
  const fs::path input = saves.path() / "kill.input";
  {
    std::ifstream example(testpeers::ProjectRoot() / "tools" / "examples" / "candy.input");
    std::ofstream out(input);
    for (std::string line; std::getline(example, line);)
      if (line.empty() || line[0] == '#' || std::stod(line) <= 10.5) out << line << "\n";
    out << "11.0 tap 360 1195\n";
  }
  testpeers::PeerProcess game({LF_HEADLESS_BINARY, "--seconds", "900", "--ntp-host", ntp.hostPort(), "--set",
                               "time.worldTimeUrl=http://127.0.0.1:9/", "--data-dir", saves.path().string(), "--input",
                               input.string(), "--set", "tutorials.show=false"},
                              saves.path() / "game.err");
  // Killed once the freed sweet is on disk and the tap after it has come and gone.
  bool freed = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(240);
  while (std::chrono::steady_clock::now() < deadline && !freed) {
    game.ReadLine(std::chrono::milliseconds(5));
    const auto record = testsupport::ReadSavedFile<HalloweenMiniGameSave>(saves.path() / "halloween.dat");
    freed = record && !record->savedCandySlots.empty() && record->savedCandySlots[0]->unlocked;
  }
  ASSERT_TRUE(freed) << "the freed candy never reached the disk";
  for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2); std::chrono::steady_clock::now() < until;)
    game.ReadLine(std::chrono::milliseconds(20));
  ASSERT_TRUE(game.Alive()) << "the game ended before it could be killed";
  game.Kill();
  const HalloweenMiniGameSave saved = Record();
  // The freeing tap wrote the whole board: the sweet gone, its slot taken, its hammer spent.
  EXPECT_EQ(saved.itemsOnGrid, std::vector<std::string>{"candy-green"});
  EXPECT_EQ(saved.halloweenCurrencyCount, 5);
  EXPECT_EQ(saved.pumpkinPositions.size(), 15u);

  e2e::Session again(ntp.hostPort(), saves.path());
  ASSERT_TRUE(again.PlayUntilSetUp());
  again.t.RunFor(1.0);
  HalloweenMinigame* screen = OpenFromTown(again);
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->_hammerCountText->text(), std::to_string(saved.halloweenCurrencyCount));
  std::vector<Vector2Int> pumpkins;
  for (int x = 0; x < screen->_pumpkinGrid->gridTileSize.x; ++x)
    for (int y = 0; y < screen->_pumpkinGrid->gridTileSize.y; ++y)
      if (screen->_pumpkinGrid->GetItem(x, y)) pumpkins.push_back({x, y});
  EXPECT_EQ(pumpkins, saved.pumpkinPositions) << "the tap after the last write is undone with its hammer";
  std::vector<std::string> candies;
  for (auto* candy : screen->_candyGrid->Candies()) candies.push_back(candy->itemData->ID);
  EXPECT_EQ(candies, saved.itemsOnGrid);
  ASSERT_EQ(screen->bagSlotsDict.size(), saved.savedCandySlots.size());
  for (const auto& slot : saved.savedCandySlots)
    EXPECT_EQ(screen->bagSlotsDict.at(slot->order)->candyInSlot, slot->unlocked) << "slot " << slot->order;
  EXPECT_EQ(engine::FindObjectOfType<Game::MiniGame::Halloween::Tutorial::HalloweenTutorial>(), nullptr)
      << "the tutorial was seen before the kill";
}
#endif

TEST_F(CandyE2E, TheHubsButtonAndTheEventsPopupOpenOneCandyScreen) {
  {
    e2e::Session first(ntp.hostPort(), saves.path());
    ASSERT_TRUE(first.PlayUntilSetUp());
    first.t.RunFor(1.0);
  }
  e2e::EditSave(saves.path(), "/userPreferences.dat", [](nlohmann::ordered_json& j) { j["_collectionTutorialShown"] = true; });
  e2e::Session game(ntp.hostPort(), saves.path());
  ASSERT_TRUE(game.PlayUntilSetUp());
  game.t.RunFor(1.0);
  // The event's popup offers to play now that the candy game is in the build.
  auto promos = Promos();
  ASSERT_EQ(promos.size(), 1u);
  ASSERT_TRUE(promos[0]->playButton->activeSelf());
  engine::Input::Scripted().Tap(*promos[0]->playButton);
  game.t.Steps(5);
  ASSERT_EQ(Screens(), 1);
  HalloweenMinigame* screen = HalloweenMinigame::Instance.get();
  ASSERT_NE(screen, nullptr);
  auto* tutorial = engine::FindObjectOfType<Game::MiniGame::Halloween::Tutorial::HalloweenTutorial>();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_TRUE(tutorial->transform()->IsChildOf(screen->transform()));
  // Asked again while it is open, the screen manager opens no second one.
  GameAction::OnHalloweenMiniGameShown.Invoke();
  game.t.Steps(3);
  EXPECT_EQ(Screens(), 1);
  tutorial->ClosePanel();
  game.t.Steps(2);
  screen->CloseMinigame();
  game.t.Steps(3);
  EXPECT_EQ(Screens(), 0);
  EXPECT_FALSE(HalloweenMinigame::Instance);
  EXPECT_EQ(engine::FindObjectOfType<Game::MiniGame::Halloween::Tutorial::HalloweenTutorial>(), nullptr);

  // Closed, it opens again from the button in town, where it was left.
  ASSERT_NE(OpenFromTown(game), nullptr);
  EXPECT_EQ(Screens(), 1);
  EXPECT_EQ(HalloweenMinigame::Instance->_levelText->text(), "Level 1");
  for (const auto& line : game.t.log().Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
