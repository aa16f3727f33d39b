// The player bot in the game's window at the phone's size: from an empty data folder with the
// tutorials on it plays every tutorial by following the hand, closing the popups that open,
// then the first two quests after them. A failure names the screen and keeps a screenshot.
#include <gtest/gtest.h>

#include "core/save/records/PlayerData.h"
#include "core/save/records/TutorialSaveData.h"
#include "tests/desktop/GameWindowTest.h"
#include "tests/desktop/KeptFrames.h"
#include "tests/desktop/WindowFinger.h"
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
  // The window game at 15 frames a second: each frame is drawn (the slow part under the
  // sanitizers), and neither the game nor the bot needs finer steps.
  auto windowFrames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      game.PumpEvents();
      t.Step(1.0f / 15);
    }
  };
  testsupport::WindowFinger finger(game, windowFrames);
  PlayerBot bot(*t, finger);
  bot.SetShotPrefix("bot-window");

  ASSERT_TRUE(bot.FollowTutorials(AllTutorialsCompleted)) << bot.failure();
  const std::size_t handedIn = QuestsHandedIn();
  ASSERT_TRUE(bot.Play([&] { return QuestsHandedIn() >= handedIn + 2; })) << bot.failure();
  testsupport::Keep(game, game.Screenshot(), "bot-after-two-quests.png");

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
