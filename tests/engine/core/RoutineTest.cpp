/*
 * Drives coroutine routines and delayed calls on a component and checks in which frame each one
 * goes on. Runner holds the routines under test and the journal they write to, often with
 * Time::frameCount(), so that a test can compare exact frames. StartRoutine runs a routine at once
 * up to its first wait; after that it moves on as the test steps the engine. The Routines fixture
 * gives each test a new engine, object and Runner, so the frame numbers start again at 1.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/engine/core/Probe.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using testsupport::Journal;
using testsupport::TestEngine;

namespace {

class Runner : public Component {
 public:
  Journal j;
  int ticks = 0;
  bool flag = false;

  // Frames(2) writes "begin" at the start and one line in each of two frames; "end" follows in the
  // same frame as the last of them, as there is no further wait.
  Routine Frames(int n) {
    j.Add("begin");
    for (int i = 0; i < n; ++i) {
      co_await NextFrame();
      j.Add("frame " + std::to_string(Time::frameCount()));
    }
    j.Add("end");
  }
  Routine Seconds(float s) {
    co_await WaitForSeconds(s);
    j.Add("scaled at " + std::to_string(Time::frameCount()));
  }
  Routine Realtime(float s) {
    co_await WaitForSecondsRealtime(s);
    j.Add("realtime at " + std::to_string(Time::frameCount()));
  }
  Routine UntilFlag() {
    // The condition reads the member through this, so a test can set flag from outside between two
    // frames.
    co_await WaitUntil([this] { return flag; });
    j.Add("flag seen at " + std::to_string(Time::frameCount()));
  }
  Routine EndOfFrame() {
    co_await WaitForEndOfFrame();
    j.Add("end of frame");
  }
  Routine Child(int n) {
    j.Add("child start");
    for (int i = 0; i < n; ++i) co_await NextFrame();
    j.Add("child end");
  }
  Routine Parent() {
    j.Add("parent start");
    // The child starts within the parent's own first run, so "child start" is written before
    // StartRoutine returns.
    co_await Child(2);
    j.Add("parent resumed at " + std::to_string(Time::frameCount()));
  }
  Routine Failing() {
    // Waits first so that the throw happens when a frame resumes the routine, not inside
    // StartRoutine.
    co_await NextFrame();
    throw std::runtime_error("routine failed");
  }
  Routine CatchesChild() {
    try {
      co_await Failing();
    } catch (const std::runtime_error& e) {
      j.Add(std::string("caught ") + e.what());
    }
  }
  // Never ends by itself, so ticks shows whether something else stopped it.
  Routine Forever() {
    while (true) {
      co_await NextFrame();
      ++ticks;
    }
  }
  // Taken by value: the coroutine keeps its own share of the operation while it is suspended.
  Routine Awaits(std::shared_ptr<AsyncOperation> op) {
    co_await op;
    j.Add("op done at " + std::to_string(Time::frameCount()));
  }
};

// Finishes when the test sets done, so the frame of completion is known exactly.
class ManualOp : public AsyncOperation {
 public:
  bool done = false;
  bool isDone() const override { return done; }
};

struct Routines : ::testing::Test {
  // Members are set up in the order of declaration, and the engine has to exist before Create and
  // AddComponent are called.
  TestEngine t;
  GameObject* go = GameObject::Create("runner");
  Runner* r = go->AddComponent<Runner>();
};

}  // namespace

TEST_F(Routines, StartsSynchronouslyUpToItsFirstWaitThenOncePerFrame) {
  r->StartRoutine(r->Frames(2));
  EXPECT_EQ(r->j.lines, (std::vector<std::string>{"begin"}));
  t.Step();
  t.Step();
  // One frame more than needed, to show that nothing follows "end".
  t.Step();
  EXPECT_EQ(r->j.lines, (std::vector<std::string>{"begin", "frame 1", "frame 2", "end"}));
}

TEST_F(Routines, SecondsFollowScaledTimeRealtimeIgnoresTimeScale) {
  t->time.timeScale = 0.5f;
  r->StartRoutine(r->Seconds(0.1f));
  r->StartRoutine(r->Realtime(0.1f));
  t.Steps(30);
  // 0.1 s at 1/120 s per frame is 12 frames of real time, 24 of half-speed game time.
  EXPECT_EQ(r->j.lines, (std::vector<std::string>{"realtime at 12", "scaled at 24"}));
  t->time.timeScale = 0;
  r->StartRoutine(r->Seconds(0.01f));
  t.Steps(100);
  EXPECT_EQ(r->j.lines.size(), 2u);  // a paused game never reaches it
}

TEST_F(Routines, WaitUntilIsTestedOnceAFrameAfterUpdate) {
  r->StartRoutine(r->UntilFlag());
  t.Steps(3);
  EXPECT_TRUE(r->j.lines.empty());
  // Set between frames 3 and 4, so frame 4 is the first whose test sees it.
  r->flag = true;
  t.Step();
  EXPECT_EQ(r->j.lines, (std::vector<std::string>{"flag seen at 4"}));
  r->StartRoutine(r->UntilFlag());  // already true: goes on at once
  EXPECT_EQ(r->j.lines.back(), "flag seen at 4");
}

TEST_F(Routines, EndOfFrameResumesInTheSameFrameAfterLateUpdate) {
  struct Starter : Component {
    Runner* r = nullptr;
    void Update() override {
      // Starts during Update, before this frame's LateUpdate, and "late" must still come first in
      // the journal.
      if (Time::frameCount() == 1) r->StartRoutine(r->EndOfFrame());
    }
    void LateUpdate() override {
      if (Time::frameCount() == 1) r->j.Add("late");
    }
  };
  go->AddComponent<Starter>()->r = r;
  t.Step();
  EXPECT_EQ(r->j.lines, (std::vector<std::string>{"late", "end of frame"}));
}

TEST_F(Routines, AwaitingARoutineWaitsForItsEnd) {
  r->StartRoutine(r->Parent());
  EXPECT_EQ(r->j.lines, (std::vector<std::string>{"parent start", "child start"}));
  // Child(2) ends in frame 2 and the parent goes on in that same frame; the third step adds
  // nothing.
  t.Steps(3);
  EXPECT_EQ(r->j.lines, (std::vector<std::string>{"parent start", "child start", "child end",
                                                  "parent resumed at 2"}));
  EXPECT_EQ(t->routineCount(), 0u);
}

TEST_F(Routines, ExceptionsPassToTheAwaitingRoutineOrAreLoggedWithTheObjectName) {
  r->StartRoutine(r->CatchesChild());
  r->StartRoutine(r->Failing());
  t.Steps(2);
  EXPECT_EQ(r->j.lines, (std::vector<std::string>{"caught routine failed"}));
  // Both routines threw the same text, but one exception was caught by the awaiting routine, so a
  // single log entry remains.
  EXPECT_EQ(t.log().Count("routine failed"), 1);
  EXPECT_TRUE(t.log().Contains(LogLevel::Error, "'runner': routine failed"));
}

TEST_F(Routines, RoutineStopsWhenItsObjectIsDeactivatedOrDestroyed) {
  r->StartRoutine(r->Forever());
  t.Steps(3);
  EXPECT_EQ(r->ticks, 3);
  go->SetActive(false);
  // Off and on again with no frame in between must still end the routine.
  go->SetActive(true);
  t.Steps(3);
  EXPECT_EQ(r->ticks, 3);  // not resumed by reactivation

  r->StartRoutine(r->Forever());
  t.Step();
  EXPECT_EQ(r->ticks, 4);
  Object::Destroy(go);
  // go and r are gone after this, so the check asks the engine for its count and does not read
  // ticks.
  t.Steps(2);
  EXPECT_EQ(t->routineCount(), 0u);
}

TEST_F(Routines, DisablingTheComponentDoesNotStopItsRoutines) {
  r->StartRoutine(r->Forever());
  // Unlike switching off the object, this leaves the routine running, and ticks still rises once a
  // frame.
  r->SetEnabled(false);
  t.Steps(2);
  EXPECT_EQ(r->ticks, 2);
}

TEST_F(Routines, StopRoutineAndStopAll) {
  auto a = r->StartRoutine(r->Forever());
  auto b = r->StartRoutine(r->Frames(100));
  EXPECT_TRUE(a.IsRunning());
  r->StopRoutine(a);
  EXPECT_FALSE(a.IsRunning());
  EXPECT_TRUE(b.IsRunning());
  t.Step();
  // Forever had only reached its first wait, so a single resumption would have made this 1.
  EXPECT_EQ(r->ticks, 0);
  r->StopAllRoutines();
  EXPECT_FALSE(b.IsRunning());
  // A stopped parent takes its awaited child with it.
  r->StartRoutine(r->Parent());
  r->StopAllRoutines();
  // Left alone, the child would end in the second of these four frames.
  t.Steps(4);
  EXPECT_FALSE(r->j.Has("child end"));
}

TEST_F(Routines, NoRoutineStartsOnAnInactiveObject) {
  go->SetActive(false);
  auto h = r->StartRoutine(r->Frames(1));
  // The handle is empty and not even "begin" was written, so the body never ran.
  EXPECT_FALSE(h);
  EXPECT_TRUE(r->j.lines.empty());
  EXPECT_TRUE(t.log().Contains(LogLevel::Error, "is inactive"));
}

TEST_F(Routines, AwaitsAnAsynchronousOperation) {
  auto op = std::make_shared<ManualOp>();
  r->StartRoutine(r->Awaits(op));
  t.Steps(2);
  EXPECT_TRUE(r->j.lines.empty());
  // Set after frame 2, so the routine goes on in frame 3.
  op->done = true;
  t.Step();
  EXPECT_EQ(r->j.lines, (std::vector<std::string>{"op done at 3"}));
}

TEST_F(Routines, DelayedAndRepeatingCallsAreCancelledWithTheComponent) {
  int once = 0, repeated = 0;
  r->Invoke([&] { ++once; }, 0.05f);
  auto id = r->InvokeRepeating([&] { ++repeated; }, 0.0f, 0.1f);
  // The delay of 0.05 s falls between the 0.04 s run here and the 0.06 s reached by the next call.
  t.RunFor(0.04);
  EXPECT_EQ(once, 0);
  t.RunFor(0.02);
  EXPECT_EQ(once, 1);
  t.RunFor(0.25);  // at 0, 0.1, 0.2, 0.3
  EXPECT_EQ(repeated, 4);
  r->CancelInvoke(id);
  t.RunFor(0.3);
  EXPECT_EQ(repeated, 4);
  // The count stands at 4. With no delay the new series makes its first call in the next frame,
  // the same one that removes the component.
  r->InvokeRepeating([&] { ++repeated; }, 0.0f, 0.1f);
  EXPECT_TRUE(r->IsInvoking());
  Object::Destroy(r);
  t.RunFor(0.5);
  EXPECT_EQ(repeated, 5);  // ran once in the frame of the destroy
}
