// When the window presents and how long the loop sleeps: the picture decides the first, the
// engine's timers (delayed calls, timed waits, tweens) the second.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/FramePacer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using testsupport::TestEngine;

namespace {

// The answer of SecondsToNextTimer when nothing timed is waiting, and the timer given to
// AfterFrame in that case.
constexpr double kNever = std::numeric_limits<double>::infinity();

// A picture is compared with the last one presented, not with all earlier ones, so 7, 8, 7
// presents three times. A repaint request forces one present and is used up by it: the same 7 in
// the next row is not shown.
TEST(FramePacer, PresentsOnlyAPictureThatDiffersFromTheOneOnScreenOrAfterARepaint) {
  FramePacer pacer;
  struct Frame {
    const char* what;
    std::uint64_t picture;
    bool repaint;
    bool presented;
  } frames[] = {
      {"the first frame", 7, false, true},
      {"the same picture", 7, false, false},
      {"still the same", 7, false, false},
      {"something changed", 8, false, true},
      {"back to an earlier picture", 7, false, true},
      {"the window was uncovered", 7, true, true},
      {"and then at rest again", 7, false, false},
  };
  long long presents = 0;
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.what);
    if (f.repaint) pacer.RequestRepaint();
    EXPECT_EQ(pacer.ShouldPresent(f.picture), f.presented);
    EXPECT_EQ(pacer.presentedLast(), f.presented);
    presents += f.presented;
    EXPECT_EQ(pacer.presents(), presents);
  }
}

// The rate is the smallest of the display's refresh, the game's wish and the cap of 120; a 0 means
// unknown or not asked and drops out. So 144 and 30 give 30.
TEST(FramePacer, TheFrameRateIsTheDisplaysNeverAbove120OrTheGamesWish) {
  struct Case {
    double display, target, hz;
  } cases[] = {
      {0, 0, 120},      // nothing known: the cap
      {60, 0, 60},      // the display's refresh
      {144, 0, 120},    // a fast display is capped
      {240, 120, 120},  // as the game asks
      {60, 120, 60},
      {144, 30, 30},
  };
  for (const Case& c : cases) {
    FramePacer pacer;
    pacer.SetDisplayRate(c.display);
    pacer.SetTargetRate(c.target);
    EXPECT_DOUBLE_EQ(pacer.frameInterval(), 1.0 / c.hz) << c.display << " Hz display, " << c.target << " asked";
  }
}

TEST(FramePacer, WhileThePictureChangesOrAFingerIsDownTheNextFrameComesAtTheRateElseAtTheTimerOrThePoll) {
  // A frame lasts 10 ms here and 4 ms went on work, so 6 ms is the shortest wait in each row. The
  // longest is also 6 ms when the picture changed or a finger is down. At rest it stretches to the
  // timer or to kRestPoll, but not below 6 ms, even for a timer in 2 ms.
  FramePacer pacer;
  pacer.SetDisplayRate(100);  // 10 ms frames
  const double frame = 0.004;  // this frame's own work
  struct Case {
    const char* what;
    bool changed;
    bool touching;
    double timer;
    double atLeast, atMost;
  } cases[] = {
      {"something moved", true, false, kNever, 0.006, 0.006},
      {"a finger is down on a still picture", false, true, kNever, 0.006, 0.006},
      {"at rest, nothing timed", false, false, kNever, 0.006, FramePacer::kRestPoll},
      {"at rest, a delayed call in 0.1 s", false, false, 0.1, 0.006, 0.1},
      {"at rest, a timer due now", false, false, 0, 0.006, 0.006},
      {"at rest, a timer in 2 ms keeps the frame rate", false, false, 0.002, 0.006, 0.006},
  };
  std::uint64_t picture = 0;
  // Puts picture 0 on screen first, so the unchanged rows have something to equal.
  pacer.ShouldPresent(picture);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // AfterFrame is not told whether the picture changed; it goes by this call, which therefore
    // has to come first.
    pacer.ShouldPresent(c.changed ? ++picture : picture);
    const FramePacer::Wait w = pacer.AfterFrame(frame, c.touching, c.timer);
    EXPECT_NEAR(w.atLeast, c.atLeast, 1e-9);
    EXPECT_NEAR(w.atMost, c.atMost, 1e-9);
  }
  // A frame that took longer than its share waits for nothing before the next.
  pacer.ShouldPresent(++picture);
  // 0.05 s of work in a 0.01 s frame would give a negative wait; it stops at 0.
  EXPECT_EQ(pacer.AfterFrame(0.05, false, kNever).atLeast, 0);
}

struct Waiter : Component {
  Routine Wait(float seconds, bool realtime) {
    if (realtime)
      co_await WaitForSecondsRealtime(seconds);
    else
      co_await WaitForSeconds(seconds);
  }
  Routine EveryFrame() {
    while (true) co_await NextFrame();
  }
  Routine Until(bool* flag) { co_await WaitUntil([flag] { return *flag; }); }
};

TEST(NextTimer, TheEngineKnowsWhenItsNextTimedWorkIsDue) {
  TestEngine t;
  auto* w = GameObject::Create("W")->AddComponent<Waiter>();
  // Gets W's Start done, since a pending Start makes the answer 0, as V shows further down.
  t.Step();
  EXPECT_EQ(t->SecondsToNextTimer(), kNever) << "nothing timed";

  bool flag = false;
  w->StartRoutine(w->Until(&flag));
  EXPECT_EQ(t->SecondsToNextTimer(), kNever) << "a condition is tested by whatever frames come";

  w->StartRoutine(w->Wait(2.0f, false));
  EXPECT_NEAR(t->SecondsToNextTimer(), 2.0, 1e-6);
  w->Invoke([] {}, 0.5f);
  EXPECT_NEAR(t->SecondsToNextTimer(), 0.5, 1e-6);
  t->time.timeScale = 0.5f;  // game time runs at half speed: twice as long in real time
  // The 0.5 s call now takes 0.5 / 0.5 = 1 s and the 2 s wait takes 4 s; the nearest is reported.
  EXPECT_NEAR(t->SecondsToNextTimer(), 1.0, 1e-6);
  w->StartRoutine(w->Wait(0.3f, true));
  EXPECT_NEAR(t->SecondsToNextTimer(), 0.3, 1e-6) << "real-time waits ignore the scale";
  t->time.timeScale = 0;
  EXPECT_NEAR(t->SecondsToNextTimer(), 0.3, 1e-6) << "stopped game time never comes";
  t->time.timeScale = 1;

  t.RunFor(0.31);
  // The 0.3 s real-time wait is over, which leaves the call, with about 0.19 s to go.
  EXPECT_NEAR(t->SecondsToNextTimer(), 0.5 - 0.31, 0.01) << "the rest of the delayed call";
  Object::Destroy(w->gameObject(), 0.1f);
  EXPECT_NEAR(t->SecondsToNextTimer(), 0.1, 1e-6) << "a delayed destroy";

  auto* v = GameObject::Create("V")->AddComponent<Waiter>();
  EXPECT_EQ(t->SecondsToNextTimer(), 0) << "a Start is due";
  t.Step();
  v->StartRoutine(v->EveryFrame());
  EXPECT_EQ(t->SecondsToNextTimer(), 0) << "a routine waits for the next frame";
}

TEST(NextTimer, TweensAreDueAtTheirStartLoopEndsAndCompletionNotInBetween) {
  TestEngine t;
  auto* group = GameObject::Create("G")->AddComponent<CanvasGroup>();
  t.Step();
  // Starts after 0.4 s and plays two loops of 1 s, so it ends at 2.4 s. The steps below reach 0.1,
  // 0.6, 1.6 and 2.6 s: 0.3 s before the start, 0.8 s before the loop end at 1.4 s, 0.8 s before
  // 2.4 s, and past it.
  tween::DOFade(*group, 0.0f, 1.0f).SetDelay(0.4f).SetLoops(2, LoopType::Yoyo);
  t.Step(0.1f);
  EXPECT_NEAR(t->SecondsToNextTimer(), 0.3, 1e-4) << "waiting out its delay";
  t.Step(0.5f);
  EXPECT_NEAR(t->SecondsToNextTimer(), 0.8, 1e-4) << "playing: the end of its first loop";
  t.Step(1.0f);
  EXPECT_NEAR(t->SecondsToNextTimer(), 0.8, 1e-4) << "the end of the last loop";
  t.Step(1.0f);
  EXPECT_EQ(t->SecondsToNextTimer(), kNever) << "over";

  // The callback is 5 s away, yet the sequence reports 0 and so keeps frames coming for as long as
  // it plays.
  tween::NewSequence().AppendInterval(5.0f).AppendCallback([] {});
  t.Step();
  EXPECT_EQ(t->SecondsToNextTimer(), 0) << "a playing sequence is due every frame";
}

}  // namespace
