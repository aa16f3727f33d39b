/*
 * Steps a test engine frame by frame and checks single tweens: callbacks, easing, delay, loops,
 * killing by handle, id or target, routines that wait on a tween, and the shortcuts for UI and
 * transforms. A tween plays by itself once built and advances in the engine's tween stage, older
 * ones first, so a value changes during a step or on a completing kill. Many tests let a tween
 * read and write one float and keep a log of callback names.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using testsupport::TestEngine;
namespace tw = engine::tween;

namespace {

// Quarter-second frames keep the arithmetic exact.
constexpr float kQuarter = 0.25f;

// Collects callback names in the order they fire. The callbacks from Note hold this object's
// address, so it must stay in place for as long as one of them can run.
struct Calls {
  std::vector<std::string> lines;
  std::function<void()> Note(std::string what) {
    return [this, what] { lines.push_back(what); };
  }
  int Count(const std::string& what) const {
    return static_cast<int>(std::count(lines.begin(), lines.end(), what));
  }
};

class TweenTest : public ::testing::Test {
 protected:
  TestEngine e;
  float value = 0;
  // No ease is set here, so a test that expects plain proportions has to ask for Linear.
  tw::Tween ToValue(float end, float duration) {
    return tw::To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
  }
};

TEST_F(TweenTest, PlaysFrameByFrameAndReportsEachStage) {
  Calls calls;
  auto t = ToValue(1, 1)
               .SetEase(Ease::Linear)
               .OnStart(calls.Note("start"))
               .OnUpdate(calls.Note("update"))
               .OnStepComplete(calls.Note("step"))
               .OnComplete(calls.Note("complete"))
               .OnKill(calls.Note("kill"));
  EXPECT_EQ(value, 0) << "nothing moves before the tween stage runs";
  std::vector<float> seen;
  for (int i = 0; i < 4; ++i) {
    e.Step(kQuarter);
    seen.push_back(value);
  }
  EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
  // The last frame reports its update first, then the finished loop, the completion and the kill;
  // a tween that ends by itself reports a kill too.
  EXPECT_EQ(calls.lines, (std::vector<std::string>{"start", "update", "update", "update", "update",
                                                   "step", "complete", "kill"}));
  EXPECT_FALSE(t.IsActive());
  EXPECT_TRUE(t.IsComplete());
  e.Steps(3, kQuarter);
  EXPECT_EQ(calls.lines.size(), 8u) << "a finished tween is gone";
  EXPECT_EQ(tw::TweenManager::Current().ActiveCount(), 0u);
}

TEST_F(TweenTest, EaseDefaultsToOutQuadAndNamesComeFromContent) {
  ToValue(1, 1);
  e.Step(0.5f);
  EXPECT_FLOAT_EQ(value, 0.75f);

  float a = 0, b = 0;
  tw::To<float>([&] { return a; }, [&](float v) { a = v; }, 1, 1).SetEase("InQuad");
  tw::To<float>([&] { return b; }, [&](float v) { b = v; }, 1, 1).SetEase("NoSuchEase");
  e.Step(0.5f);
  // Half way is a telling point: InQuad gives 0.25, Linear 0.5 and the default OutQuad 0.75.
  EXPECT_FLOAT_EQ(a, 0.25f);
  EXPECT_FLOAT_EQ(b, 0.5f) << "unknown ease names play linear";
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
  Calls calls;
  ToValue(10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart(calls.Note("start"));
  e.Step(kQuarter);
  value = 6;  // changed by someone else while the tween waits
  EXPECT_TRUE(calls.lines.empty());
  e.Step(0.375f);  // 1/8 s past the delay carries into the tween
  EXPECT_EQ(calls.lines, std::vector<std::string>{"start"});
  // The start is the changed 6, not the 0 at creation, which gives 6.5.
  EXPECT_FLOAT_EQ(value, 6 + 4 * 0.125f);
}

TEST_F(TweenTest, LoopsCarryLeftoverTimeIntoTheNextLoop) {
  // Steps of 0.625 s reach 0.625, 1.25, 1.875 and 2.5 on a tween of two one-second loops. At 1.25
  // the second loop is a quarter done: Restart shows 0.25, Yoyo 1 - 0.25 = 0.75, Incremental 1 +
  // 0.25 = 1.25. The fourth step runs past the end and stops at the last loop's end value.
  struct Case {
    LoopType type;
    std::vector<float> want;
  } cases[] = {
      {LoopType::Restart, {0.625f, 0.25f, 0.875f, 1.0f}},
      {LoopType::Yoyo, {0.625f, 0.75f, 0.125f, 0.0f}},
      {LoopType::Incremental, {0.625f, 1.25f, 1.875f, 2.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    value = 0;
    Calls calls;
    ToValue(1, 1).SetEase(Ease::Linear).SetLoops(2, c.type).OnStepComplete(calls.Note("step"))
        .OnComplete(calls.Note("complete"));
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
      e.Step(0.625f);
      seen.push_back(value);
    }
    EXPECT_EQ(seen, c.want);
    EXPECT_EQ(calls.lines, (std::vector<std::string>{"step", "step", "complete"}));
  }
}

TEST_F(TweenTest, OneLongStepRunsThroughSeveralLoops) {
  Calls calls;
  ToValue(1, 0.25f).SetEase(Ease::Linear).SetLoops(3).OnStepComplete(calls.Note("step"))
      .OnComplete(calls.Note("complete"));
  e.Step(0.625f);  // two loops and a half
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_EQ(calls.Count("step"), 2);
  e.Step(1.0f);
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_EQ(calls.lines, (std::vector<std::string>{"step", "step", "step", "complete"}));
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndCompleteEndsTheCurrentLoop) {
  Calls calls;
  auto t = ToValue(1, 1).SetEase(Ease::Linear).SetLoops(-1).OnStepComplete(calls.Note("step"))
               .OnComplete(calls.Note("complete")).OnKill(calls.Note("kill"));
  e.Steps(41, kQuarter);  // ten loops and a quarter
  EXPECT_TRUE(t.IsActive());
  EXPECT_EQ(calls.Count("step"), 10);
  EXPECT_FLOAT_EQ(value, 0.25f);
  // An endless tween has no last loop, so completing it finishes the loop it is in: the value goes
  // to 1 and one completion is reported before the kill.
  t.Kill(true);
  EXPECT_FLOAT_EQ(value, 1.0f);
  EXPECT_EQ(calls.Count("complete"), 1);
  EXPECT_EQ(calls.lines.back(), "kill");
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, ZeroLengthTweenCompletesOnItsFirstStep) {
  Calls calls;
  ToValue(5, 0).OnComplete(calls.Note("complete"));
  ToValue(7, -1);  // a negative length is a zero one
  EXPECT_EQ(value, 0);
  e.Step();
  // Both end in the same step in creation order, so the 7 of the later one stays.
  EXPECT_EQ(value, 7);
  EXPECT_EQ(calls.Count("complete"), 1);
  EXPECT_EQ(tw::TweenManager::Current().ActiveCount(), 0u);
}

TEST_F(TweenTest, TwoTweensOnOneValueBothRunAndTheLaterWritesLast) {
  Calls calls;
  ToValue(10, 1).SetEase(Ease::Linear).OnComplete(calls.Note("first"));
  ToValue(-10, 1).SetEase(Ease::Linear).OnComplete(calls.Note("second"));
  e.Step(kQuarter);
  // The second starts from what the first wrote in the same pass, and writes after it.
  EXPECT_FLOAT_EQ(value, 2.5f + (-10 - 2.5f) * 0.25f);
  e.Steps(3, kQuarter);
  EXPECT_FLOAT_EQ(value, -10);
  EXPECT_EQ(calls.lines, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TweenTest, KillStopsWhereItIsOrJumpsToTheEnd) {
  Calls calls;
  auto a = ToValue(1, 1).SetEase(Ease::Linear).OnComplete(calls.Note("a complete"))
               .OnKill(calls.Note("a kill"));
  e.Step(kQuarter);
  // A plain kill reports only the kill, and the value keeps what the last frame wrote.
  a.Kill();
  e.Step(kQuarter);
  EXPECT_FLOAT_EQ(value, 0.25f);
  EXPECT_EQ(calls.lines, std::vector<std::string>{"a kill"});

  float b = 0;
  auto t = tw::To<float>([&] { return b; }, [&](float v) { b = v; }, 8, 1)
               .SetDelay(5)
               .OnComplete(calls.Note("b complete"));
  t.Kill(true);  // still in its delay: it starts and ends at once
  EXPECT_EQ(b, 8);
  EXPECT_EQ(calls.lines.back(), "b complete");
  t.Kill(true);
  EXPECT_EQ(calls.Count("b complete"), 1) << "a second kill does nothing";
}

TEST_F(TweenTest, KillByIdAndByTarget) {
  auto* go = GameObject::Create("Panel");
  auto* group = go->AddComponent<CanvasGroup>();
  auto* other = GameObject::Create("Other")->AddComponent<CanvasGroup>();
  tw::DOFade(*group, 0, 1);
  ToValue(1, 1).SetId("bar");
  ToValue(1, 1).SetId(7);
  tw::DOFade(*other, 0, 1).SetId(7);
  auto& m = tw::TweenManager::Current();
  EXPECT_EQ(tw::Kill("7"), 0) << "a text id never matches a number";
  // The float tween and the fade on the other group both carry the number 7.
  EXPECT_EQ(tw::Kill(7), 2);
  // This finds the first fade, which was given no id, through the object that owns its target.
  EXPECT_EQ(tw::Kill(go), 1) << "a game object stands for its components";
  EXPECT_TRUE(m.IsTweening("bar"));
  EXPECT_EQ(tw::Kill(TweenId("bar"), true), 1);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(m.ActiveCount(), 0u);
}

TEST_F(TweenTest, TweenOnADestroyedTargetDiesSilently) {
  auto* go = GameObject::Create("Loading");
  auto* group = go->AddComponent<CanvasGroup>();
  Calls calls;
  auto t = tw::DOFade(*group, 0, 1).OnUpdate(calls.Note("update")).OnComplete(calls.Note("complete"))
               .OnKill(calls.Note("kill"));
  e.Step(kQuarter);
  Object::Destroy(go);
  e.Step(kQuarter);  // the object still lives this frame
  // The count is taken after the frame of the destroy, in which the tween may still update. From
  // then on it must not grow, and neither completion nor kill is reported, because the tween is
  // dropped without its callbacks.
  int updates = calls.Count("update");
  e.Steps(8, kQuarter);
  EXPECT_EQ(calls.Count("update"), updates);
  EXPECT_EQ(calls.Count("complete"), 0);
  EXPECT_EQ(calls.Count("kill"), 0);
  EXPECT_FALSE(t.IsActive());
  t.Kill(true);  // harmless on the dead tween
  EXPECT_EQ(calls.Count("complete"), 0);
  EXPECT_TRUE(e.log().Lines().empty());
}

TEST_F(TweenTest, SpeedBasedRelativeAndUnscaled) {
  ToValue(10, 5).SetEase(Ease::Linear).SetSpeedBased();  // 5 units a second: 2 s
  e.Step(1);
  EXPECT_FLOAT_EQ(value, 5);
  e.Step(1);
  EXPECT_FLOAT_EQ(value, 10);

  float r = 3;
  // A relative end is an offset from the start: 3 + 2 = 5.
  tw::To<float>([&] { return r; }, [&](float v) { r = v; }, 2, 1).SetRelative();
  float u = 0;
  tw::To<float>([&] { return u; }, [&](float v) { u = v; }, 1, 1).SetEase(Ease::Linear)
      .SetUpdate(true);
  Time::SetTimeScale(0);
  e.Step(0.5f);
  EXPECT_FLOAT_EQ(u, 0.5f) << "unscaled time runs while the game is paused";
  EXPECT_FLOAT_EQ(r, 3);
  // With the scale at 0 the relative tween used up no time, so it needs its full second from here.
  Time::SetTimeScale(1);
  e.Step(1);
  EXPECT_FLOAT_EQ(r, 5);
}

// Logs the frame numbers around a wait. Run takes the handle by value, so the coroutine holds its
// own copy while suspended.
class Waiter : public Component {
 public:
  std::vector<std::string> log;
  Routine Run(tw::Tween t) {
    log.push_back("waiting at " + std::to_string(Time::frameCount()));
    co_await t;
    log.push_back("resumed at " + std::to_string(Time::frameCount()));
  }
};

TEST_F(TweenTest, RoutineAwaitsCompletionOrKill) {
  auto* w = GameObject::Create("Waiter")->AddComponent<Waiter>();
  w->StartRoutine(w->Run(ToValue(1, 0.5f)));
  e.Steps(2, kQuarter);  // completes in the tween stage of frame 2
  EXPECT_EQ(w->log.size(), 1u);
  e.Step(kQuarter);
  // The routine picks up again in the frame after the one that ended the tween.
  EXPECT_EQ(w->log.back(), "resumed at 3");

  auto t = ToValue(1, 10);
  w->StartRoutine(w->Run(t));
  e.Step();
  t.Kill();
  e.Step();
  // Started in frame 3 and killed after frame 4: a kill ends the wait as completion does, although
  // the ten seconds are not over.
  EXPECT_EQ(w->log.back(), "resumed at 5");
}

TEST_F(TweenTest, ExceptionInACallbackIsLoggedWithTheObjectAndTheFrameGoesOn) {
  auto* go = GameObject::Create("ProgressFill");
  go->AddComponent<RectTransform>();
  auto* image = go->AddComponent<Image>();
  image->SetFillAmount(0);
  // The callback throws on update, yet the fill still reaches 1: the error is logged and the tween
  // goes on.
  tw::DOFillAmount(*image, 1, 0.5f).OnUpdate([] { throw std::runtime_error("bad update"); });
  ToValue(1, 0.5f).OnComplete([] { throw std::runtime_error("bad end"); });
  float after = 0;
  tw::To<float>([&] { return after; }, [&](float v) { after = v; }, 1, 0.5f);
  e.Steps(2, kQuarter);
  EXPECT_EQ(image->fillAmount(), 1);
  EXPECT_EQ(after, 1) << "a later tween still ran";
  EXPECT_TRUE(e.log().Contains(LogLevel::Error, "'ProgressFill': bad update"));
  EXPECT_TRUE(e.log().Contains(LogLevel::Error, "OnComplete"));
  EXPECT_TRUE(e.log().Contains("bad end"));
}

TEST_F(TweenTest, ShortcutsMoveTheirTargets) {
  auto* go = GameObject::Create("Thing");
  auto* rt = go->AddComponent<RectTransform>();
  auto* image = go->AddComponent<Image>();
  image->SetFillAmount(0);
  auto* parent = GameObject::Create("Parent")->transform();
  auto* child = GameObject::Create("Child", parent)->transform();
  parent->SetLocalPosition({10, 0, 0});
  child->SetLocalEulerAngles({0, 0, 350});

  // Each tween starts from the current value: the size runs from 100 by 100, so half way to 300 by
  // 50 is 200 by 75. The child starts at its parent's world position (10, 0), so half way to (20,
  // 4) is (15, 2). The scale shortcut applies its one number to x and y and leaves z at 1.
  tw::DOAnchorPos(*rt, {40, -20}, 1).SetEase(Ease::Linear);
  tw::DOSizeDelta(*rt, {300, 50}, 1).SetEase(Ease::Linear);
  tw::DOColor(*image, Color(0, 0, 0, 0), 1).SetEase(Ease::Linear);
  tw::DOFillAmount(*image, 3, 1).SetEase(Ease::Linear);
  tw::DOMove(*child, {20, 4, 0}, 1).SetEase(Ease::Linear);
  tw::DOScale(*child, 3, 1).SetEase(Ease::Linear);
  tw::DORotate(*child, {0, 0, 10}, 1).SetEase(Ease::Linear);
  e.Step(0.5f);
  EXPECT_EQ(rt->anchoredPosition(), (Vec2{20, -10}));
  EXPECT_EQ(rt->sizeDelta(), (Vec2{200, 75}));
  EXPECT_EQ(image->color(), Color(0.5f, 0.5f, 0.5f, 0.5f));
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f) << "the end amount is clamped to 1";
  EXPECT_NEAR(child->position().x, 15, 1e-4);
  EXPECT_NEAR(child->position().y, 2, 1e-4);
  EXPECT_EQ(child->localScale(), (Vec3{2, 2, 1}));
  EXPECT_NEAR(child->eulerAngles().z, 360, 1e-3) << "the short way round, through 360";
  e.Step(0.5f);
  EXPECT_NEAR(child->localPosition().x, 10, 1e-4);

  // The parent's tween is older, so it moves first and the child's world moves land on top.
  tw::DOLocalMove(*parent, {0, 0, 0}, 1).SetEase(Ease::Linear);
  tw::DOMoveX(*child, 0, 1).SetEase(Ease::Linear);
  tw::DOMoveY(*child, 0, 1).SetEase(Ease::Linear);
  // In the other order the child would be put at world 0 under a parent still at 10, then carried
  // along to -10.
  e.Step(1);
  EXPECT_NEAR(child->position().x, 0, 1e-4);
  EXPECT_NEAR(child->position().y, 0, 1e-4);
  EXPECT_EQ(parent->localPosition(), Vec3::Zero());
}

TEST_F(TweenTest, RotationModes) {
  // Angles are read back unwrapped. Fast turns the short way, 20 degrees down from 10 to -10;
  // FastBeyond360 goes to 370 as given; WorldAxisAdd adds 360 to the 10.
  struct Case {
    RotationMode mode;
    float from, to, want;
  } cases[] = {
      {RotationMode::Fast, 10, 350, -10},
      {RotationMode::FastBeyond360, 10, 370, 370},
      {RotationMode::WorldAxisAdd, 10, 360, 370},
  };
  for (const Case& c : cases) {
    auto* t = GameObject::Create("Spinner")->transform();
    t->SetLocalEulerAngles({0, 0, c.from});
    tw::DORotate(*t, {0, 0, c.to}, 1, c.mode);
    e.Step(1);
    EXPECT_NEAR(t->eulerAngles().z, c.want, 1e-3) << static_cast<int>(c.mode);
  }
}

}  // namespace
