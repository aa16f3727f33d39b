// The merging tutorial's steps in the game's window at the phone's size: the bot plays it by
// sight and keeps a screenshot of the first of each kind of step (the welcome card, the bag, a
// merge, a hand-in, the reward popup), each held to the theme's legibility check, so the words of
// every step can be read and fit their panel. English is kept by the bot's own window run
// (PlayerBotWindowTest); Polish here.
#include <gtest/gtest.h>

#include "tests/desktop/GameWindowTest.h"
#include "tests/desktop/TutorialSteps.h"
#include "tests/support/bot/TutorialRun.h"

namespace {

using namespace testsupport::bot;

struct TutorialStepsWindowTest : testsupport::GameWindowTest {
  std::string Language() const override { return "Polish"; }
};

TEST_F(TutorialStepsWindowTest, EveryStepReadsInPolish) {
  auto window = StartGame(true);
  auto& [t, game, frames] = *window;
  ASSERT_NE(PlayUntilRoomSetUp(frames), nullptr);
  testsupport::TutorialSteps steps(t, game, "-pl");
  ASSERT_TRUE(steps.bot.Play(AllTutorialsCompleted)) << steps.bot.failure();
  EXPECT_EQ(steps.kept, testsupport::TutorialSteps::AllSteps());
  // A picture of each tutorial of the chain.
  for (std::string name : TutorialsOfTheGame()) {
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_TRUE(steps.tutorials.count(name)) << name;
  }
}

}  // namespace
