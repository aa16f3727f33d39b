// The merging tutorial's steps in the game's window at the phone's size, in English and in
// Polish: the bot plays it by sight and keeps a screenshot of the first of each kind of step
// (the welcome card, the bag, a merge, a hand-in, the reward popup), each held to the theme's
// legibility check, so the words of every step can be read and fit their panel.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "tests/desktop/GameWindowTest.h"
#include "tests/desktop/KeptFrames.h"
#include "tests/desktop/WindowFinger.h"
#include "tests/support/bot/PlayerBot.h"
#include "tests/support/bot/TutorialRun.h"

namespace {

using namespace testsupport::bot;

struct TutorialStepsWindowTest : testsupport::GameWindowTest {
  // Plays the tutorial in `language`, keeping "tutorial-<step><suffix>.png" for each kind of step.
  void PlayAndKeepSteps(const char* language, const std::string& suffix) {
    auto window = StartGame(true, [language](testsupport::TestEngine& t) { t->app.systemLanguage = language; });
    auto& [t, game, frames] = *window;
    ASSERT_NE(PlayUntilRoomSetUp(frames), nullptr);
    auto slowFrames = [&](int n) {
      for (int i = 0; i < n; ++i) {
        game.PumpEvents();
        t.Step(1.0f / 15);
      }
    };
    testsupport::WindowFinger finger(game, slowFrames);
    PlayerBot bot(*t, finger);
    bot.SetShotPrefix("tutorial-steps" + suffix);
    std::set<std::string> kept;
    auto keep = [&](const std::string& step) {
      if (!kept.insert(step).second) return;
      const std::string name = "tutorial-" + step + suffix + ".png";
      testsupport::Keep(game, game.Screenshot(), name.c_str());
    };
    bot.onPopup = [&](const PopupSeen& popup) { keep(popup.name == "TutorialBackground" ? "welcome-card" : "reward"); };
    bot.onHandGesture = [&](const Gesture& g) {
      if (g.drag) {
        keep("merge");
        return;
      }
      const engine::GameObject* target = bot.sight().TapTaker(g.from);
      keep(target && target->name() == "BagSlot" ? "bag" : "give");
    };
    ASSERT_TRUE(bot.FollowTutorials(AllTutorialsCompleted)) << bot.failure();
    EXPECT_EQ(kept, (std::set<std::string>{"welcome-card", "bag", "merge", "give", "reward"}));
  }
};

TEST_F(TutorialStepsWindowTest, EveryStepReadsInEnglish) { PlayAndKeepSteps("English", ""); }

TEST_F(TutorialStepsWindowTest, EveryStepReadsInPolish) { PlayAndKeepSteps("Polish", "-pl"); }

}  // namespace
