/*
 * Drives tween sequences through a test engine with chosen time steps and compares the animated
 * values and the callback log along the way. A sequence places its members on one timeline and
 * plays them itself, so a member reads its start value when the timeline reaches it. Expected
 * values follow from linear motion and the time passed so far.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using testsupport::TestEngine;
namespace tw = engine::tween;

namespace {

class SequenceTest : public ::testing::Test {
 protected:
  TestEngine e;
  float x = 0, y = 0;
  std::vector<std::string> calls;

  // The lambdas read and write the fixture's x, so the start value is whatever x holds when the
  // tween begins. Linear easing makes the expected values plain proportions.
  tw::Tween X(float end, float duration) {
    return tw::To<float>([this] { return x; }, [this](float v) { x = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
  tw::Tween Y(float end, float duration) {
    return tw::To<float>([this] { return y; }, [this](float v) { y = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
  // Records x at the moment of the call, which lets a test see whether members had already written
  // when the callback ran.
  std::function<void()> Note(std::string what) {
    return [this, what] { calls.push_back(what + " x=" + std::to_string(static_cast<int>(x))); };
  }
};

TEST_F(SequenceTest, AppendedTweensRunInTurnAndEachStartsWhereTheLastLeftOff) {
  auto s = tw::NewSequence().Append(X(4, 1)).Append(X(0, 1)).OnComplete(Note("done"));
  EXPECT_FLOAT_EQ(s.Duration(), 2);
  std::vector<float> seen;
  for (int i = 0; i < 4; ++i) {
    e.Step(0.5f);
    seen.push_back(x);
  }
  EXPECT_EQ(seen, (std::vector<float>{2, 4, 2, 0}));
  EXPECT_EQ(calls, std::vector<std::string>{"done x=0"});
  EXPECT_EQ(tw::TweenManager::Current().ActiveCount(), 0u) << "members are not run on their own";
}

TEST_F(SequenceTest, JoinInsertIntervalAndCallbacksKeepTheirTimes) {
  auto s = tw::NewSequence()
               .Append(X(4, 1))
               .Join(Y(2, 2))           // with the first, 0..2
               .AppendInterval(1)       // 2..3
               .AppendCallback(Note("after interval"))
               .Insert(0.5f, X(10, 0.5f).SetDelay(0.25f))  // 0.75..1.25
               .InsertCallback(0, Note("at zero"));
  EXPECT_FLOAT_EQ(s.Duration(), 3);
  e.Step(0.5f);
  EXPECT_EQ(calls, std::vector<std::string>{"at zero x=2"}) << "after the members added before it";
  EXPECT_FLOAT_EQ(x, 2);
  EXPECT_FLOAT_EQ(y, 0.5f);
  e.Step(0.5f);  // t = 1: the first x tween has ended, the inserted one is half way from its end
  // In this step the first tween leaves x at 4 before the inserted one reads its start, giving 4 +
  // (10 - 4) * 0.5 = 7.
  EXPECT_FLOAT_EQ(x, 7);
  EXPECT_FLOAT_EQ(y, 1);
  e.Step(0.5f);
  EXPECT_FLOAT_EQ(x, 10);
  e.Step(1.0f);
  // At 2.5 the timeline is still inside the interval.
  EXPECT_EQ(calls.size(), 1u);
  e.Step(0.5f);
  EXPECT_EQ(calls.back(), "after interval x=10");
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, AStepThatJumpsOverAMemberStillFinishesIt) {
  tw::Tween first = X(4, 1).OnComplete(Note("first done"));
  tw::NewSequence().Append(first).Append(X(8, 1));
  e.Step(1.5f);
  EXPECT_EQ(calls, std::vector<std::string>{"first done x=4"});
  EXPECT_FLOAT_EQ(x, 6) << "the second started from the first one's end";
}

TEST_F(SequenceTest, LoopsRestartFromTheStartValuesOrPlayBackwards) {
  auto restart = tw::NewSequence().Append(X(4, 1)).Append(X(8, 1)).AppendCallback(Note("end"))
                     .SetLoops(2, LoopType::Restart);
  e.Step(1.5f);
  EXPECT_FLOAT_EQ(x, 6);
  e.Step(1.0f);  // 2.5: the second loop, half way through its first member
  // Restart puts x back to 0 first, so half of the way to 4 is 2.
  EXPECT_FLOAT_EQ(x, 2);
  EXPECT_EQ(calls, std::vector<std::string>{"end x=8"});
  e.Step(2.0f);
  EXPECT_FLOAT_EQ(x, 8);
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_FALSE(restart.IsActive());

  x = 0;
  calls.clear();
  tw::NewSequence().Append(X(4, 1)).Append(X(8, 1)).SetLoops(2, LoopType::Yoyo)
      .OnStepComplete(Note("turn"));
  e.Step(1.5f);
  EXPECT_FLOAT_EQ(x, 6);
  e.Step(1.0f);  // 2.5: backwards, at 1.5
  EXPECT_FLOAT_EQ(x, 6);
  e.Step(1.0f);  // backwards, at 0.5
  EXPECT_FLOAT_EQ(x, 2);
  e.Step(1.0f);
  EXPECT_FLOAT_EQ(x, 0);
  // A step completes at each end of the timeline, at 8 going out and at 0 coming back.
  EXPECT_EQ(calls, (std::vector<std::string>{"turn x=8", "turn x=0"}));
}

TEST_F(SequenceTest, NestedSequencesAwaitingAndKill) {
  auto inner = tw::NewSequence().Append(Y(1, 1));
  auto outer = tw::NewSequence().Append(X(1, 1)).Append(inner).SetId("intro");
  e.Step(1.5f);
  EXPECT_FLOAT_EQ(x, 1);
  EXPECT_FLOAT_EQ(y, 0.5f);
  // The count is one because the nested sequence belongs to the outer one; completing the outer
  // one carries y to its end.
  EXPECT_EQ(tw::Kill("intro", true), 1);
  EXPECT_FLOAT_EQ(y, 1);
  EXPECT_TRUE(outer.AsAsyncOperation()->isDone());

  // A tween that already plays on its own cannot be pulled into a sequence.
  auto loose = X(5, 1);
  e.Step(0.5f);
  // The append adds no length, while the loose tween goes on to 5 by itself.
  auto s = tw::NewSequence().Append(loose);
  EXPECT_FLOAT_EQ(s.Duration(), 0);
  e.Step(0.5f);
  EXPECT_FLOAT_EQ(x, 5);
}

}  // namespace
