/*
 * Checks input scripts from their text to the touches they cause. The parser turns lines into
 * timed steps or throws with the file and line at fault; a player built on the engine then plays
 * the steps while the engine is stepped. The tests never drive the player directly: they keep it
 * alive, step the engine and read the touches back through Input.
 */
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::InputScriptStep;
using K = InputScriptStep::Kind;

TEST(InputScript, ReadsEveryGestureWithItsTimeAndPoints) {
  // Eight lines give six steps, since the comment line and the blank one produce none. Extra
  // spaces and a comment after a gesture are accepted too.
  const auto steps = engine::ParseInputScript(
      "# a merge\n"
      "\n"
      "1.5 tap 540 960\n"
      "2   drag 300 1200  420 1200 4   # slow\n"
      "3 press 10 20\n"
      "3.1 move 11 21\n"
      "3.2 release\n"
      "9 quit\n",
      "merge.txt");
  ASSERT_EQ(steps.size(), 6u);
  EXPECT_EQ(steps[0].kind, K::Tap);
  EXPECT_DOUBLE_EQ(steps[0].at, 1.5);
  EXPECT_EQ(steps[0].from.x, 540);
  EXPECT_EQ(steps[1].kind, K::Drag);
  EXPECT_EQ(steps[1].to.x, 420);
  EXPECT_EQ(steps[1].steps, 4);
  EXPECT_EQ(steps[1].line, 4);
  EXPECT_EQ(steps[4].kind, K::Release);
  EXPECT_EQ(steps[5].kind, K::Quit);
}

TEST(InputScript, AMalformedLineNamesTheFileAndLine) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"1 tap 5\n", "s.txt:1: expected a point"},
      {"1 tap 5 5\nabc\n", "s.txt:2: expected the seconds"},
      {"2 tap 1 1\n1 tap 1 1\n", "s.txt:2: steps must come in time order"},
      {"1 swipe 1 1\n", "s.txt:1: unknown gesture 'swipe'"},
      {"1 drag 1 1 2 2 0\n", "s.txt:1: a drag takes 1 to 600 steps"},
      {"1 release now\n", "s.txt:1: unexpected 'now'"},
  };
  for (const auto& c : cases) {
    try {
      engine::ParseInputScript(c.text, "s.txt");
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(InputScript, GesturesStartWhenTheirTimeHasComeAndTheLastOneHasEnded) {
  testsupport::TestEngine t;
  // Two steps may share a time. Both are due at 0.5, so the tap has to wait until the drag has
  // lifted its finger.
  engine::InputScriptPlayer player(*t, engine::ParseInputScript("0.5 drag 0 0 60 0 3\n0.5 tap 100 100\n1 quit\n", "s"));
  t.RunFor(0.49);
  EXPECT_EQ(engine::Input::touchCount(), 0);
  std::vector<float> xs;
  bool tapped = false;
  // The frame limit ends the loop if the quit never comes; the check on hasQuit then fails instead
  // of the test hanging.
  while (!t->app.hasQuit && t->time.frameCount < 400) {
    t.Step();
    if (engine::Input::touchCount() == 0) continue;
    const auto touch = engine::Input::GetTouch(0);
    // The drag stays between 0 and 60, so an x of 100 can only be the tap. Positions are collected
    // only until then, so a tap that cut the drag short would leave a last value other than 60.
    if (touch.position.x == 100) tapped = true;
    else if (!tapped) xs.push_back(touch.position.x);
  }
  EXPECT_TRUE(t->app.hasQuit);
  EXPECT_TRUE(tapped);
  ASSERT_FALSE(xs.empty());
  EXPECT_EQ(xs.front(), 0);
  EXPECT_EQ(xs.back(), 60);
  EXPECT_TRUE(player.finished());
}

TEST(InputScript, ATapHoldsTheFingerDownForAFewFramesThenLiftsIt) {
  testsupport::TestEngine t;
  engine::InputScriptPlayer player(*t, engine::ParseInputScript("0 tap 200 300\n", "s"));
  std::vector<engine::TouchPhase> phases;
  // More frames than the tap needs, so a touch that lasted too long or came back would show in the
  // count.
  for (int i = 0; i < 20; ++i) {
    t.Step();
    if (engine::Input::touchCount() > 0) phases.push_back(engine::Input::GetTouch(0).phase);
  }
  // Down for kTapHoldFrames frames, then the frame that lifts it; each frame a touch, not one.
  ASSERT_EQ(phases.size(), static_cast<std::size_t>(engine::kTapHoldFrames + 1));
  EXPECT_EQ(phases.front(), engine::TouchPhase::Began);
  // Leaves out the first and the last entry, which are checked on their own as Began and Ended.
  for (std::size_t i = 1; i + 1 < phases.size(); ++i) EXPECT_EQ(phases[i], engine::TouchPhase::Stationary) << i;
  EXPECT_EQ(phases.back(), engine::TouchPhase::Ended);
  EXPECT_GE(engine::kTapHoldFrames, 3);
  EXPECT_TRUE(player.finished());
}

}  // namespace
