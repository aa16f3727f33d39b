// The player bot in the game's window at the phone's size: from an empty data folder with the
// tutorials on it plays every tutorial by following the hand, closing the popups that open,
// then the first two quests after them, and the saves hold what it did. A failure names the
// screen and keeps a screenshot.
#include <gtest/gtest.h>

#include <fstream>

#include "core/save/records/PlayerData.h"
#include "core/save/records/TutorialSaveData.h"
#include "tests/desktop/GameWindowTest.h"
#include "tests/desktop/KeptFrames.h"
#include "tests/desktop/TutorialSteps.h"
#include "tests/support/SavedFiles.h"
#include "tests/support/bot/PlayerBot.h"
#include "tests/support/bot/TutorialRun.h"

namespace {

using namespace testsupport::bot;

struct PlayerBotWindowTest : testsupport::GameWindowTest {};

TEST_F(PlayerBotWindowTest, PlaysEveryTutorialAndTheFirstTwoQuestsBySight) {
  auto window = StartGame(true);
  auto& [t, game, frames] = *window;
  ASSERT_NE(PlayUntilRoomSetUp(frames), nullptr);
  // It keeps the tutorial's steps in English on the way (the Polish ones: TutorialStepsWindowTest).
  testsupport::TutorialSteps steps(t, game, "");
  PlayerBot& bot = steps.bot;

  ASSERT_TRUE(bot.Play(AllTutorialsCompleted)) << bot.failure();
  EXPECT_EQ(steps.kept, testsupport::TutorialSteps::AllSteps());
  // A picture of each tutorial of the chain, listed for tools/screenshots, which keeps them in
  // docs/ (a tutorial chained in later comes with its picture).
  std::ofstream pictures(testsupport::Shot("tutorial-pictures.txt"));
  for (std::string name : TutorialsOfTheGame()) {
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_TRUE(steps.tutorials.count(name)) << name;
    pictures << "tutorial-" << name << ".png\n";
  }
  pictures.close();
  bot.onPopup = nullptr;
  bot.onHandGesture = nullptr;
  const std::size_t handedIn = QuestsHandedIn();
  ASSERT_TRUE(bot.Play([&] { return QuestsHandedIn() >= handedIn + 2; })) << bot.failure();
  testsupport::Keep(game, game.Screenshot(), "bot-after-two-quests.png", frames);

  // The saves hold the tutorials' completion and the bag the tutorial's second quest won.
  const auto tutorials = testsupport::ReadSavedFile<TutorialSaveData>(t.dataDir() / "tutorial.dat");
  ASSERT_TRUE(tutorials);
  for (const auto& name : TutorialsOfTheGame()) EXPECT_TRUE(tutorials->TutorialIsCompleted(name)) << name;
  const auto player = testsupport::ReadSavedFile<PlayerData>(t.dataDir() / "userPreferences.dat");
  ASSERT_TRUE(player && player->_UIBagSaved);
  bool won = false;
  for (const auto& slot : player->_UIBagSaved->_UIItemBagSlots) won = won || (slot && slot->_BagItemID == "bag-flowers-2");
  EXPECT_TRUE(won);
}

}  // namespace
