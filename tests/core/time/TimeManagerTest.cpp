/*
 * Checks when the game clock counts as valid and what time it gives in each state. The fixture
 * builds a clock whose time source holds its answer, so a test decides when network time arrives
 * by calling Answer, then steps frames to let waiting work run. The clock is valid while it has
 * network time and the internet is reachable, and the tests switch these two conditions
 * separately. The two helper tests at the end build their own engine instead of using the fixture.
 */
#include <gtest/gtest.h>

#include "core/time/TimeManager.h"
#include "engine/core/Engine.h"
#include "tests/support/FakeTimeSource.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using testsupport::FakeTimeSource;
using testsupport::TestEngine;
using testsupport::TimeRig;

namespace {

class Waiter : public Component {
 public:
  // Stays -1 while the routine is suspended, a value no real frame number takes.
  long long doneAtFrame = -1;
  Routine WaitForClock() {
    co_await TimeManager::Instance->WaitForValidTime();
    doneAtFrame = Time::frameCount();
  }
};

class TimeManagerTest : public ::testing::Test {
 protected:
  TestEngine e;
  const DateTime networkTime{2026, 12, 20, 5, 27, 22, DateTimeKind::Utc};
  TimeRig rig;

  void SetUp() override {
    // With local time two hours away from UTC, a clock that returned local time would fail the
    // comparisons with UtcNow.
    e->settings.Set("device.utcOffsetMinutes", 120);
    // A device clock a few hours off: near enough for the one source to set the game clock.
    e.deviceClock().Set(networkTime.AddHours(-3).Ticks());
    rig = testsupport::BuildTimeRig(e, FakeTimeSource::Mode::Hold);
    rig.source->answer = networkTime;
  }
  void Answer() { rig.source->Succeed(); }
};

TEST_F(TimeManagerTest, InstanceIsSetOnCreationAndSurvivesSceneChanges) {
  EXPECT_EQ(TimeManager::Instance.get(), rig.clock.get());
  EXPECT_EQ(rig.clock->gameObject()->scene(), e->scenes.persistentScene());
}

TEST_F(TimeManagerTest, ClockIsNetworkTimeWhileValidElseDeviceUtc) {
  // The step makes the clock send its first request; the source holds it, so the time is requested
  // but not yet valid.
  e.Step();
  EXPECT_TRUE(rig.clock->firstTimeRequested());
  EXPECT_FALSE(rig.clock->IsValid());
  EXPECT_EQ(rig.clock->GetActualTime(), DateTime::UtcNow());
  EXPECT_EQ(rig.clock->GetActualTime().Kind(), DateTimeKind::Utc);

  Answer();
  EXPECT_TRUE(rig.clock->IsValid());
  EXPECT_EQ(rig.clock->GetActualTime(), networkTime);
  e.RunFor(30);
  EXPECT_NEAR((rig.clock->GetActualTime() - networkTime).TotalSeconds(), 30, 1e-3);
  EXPECT_NEAR(TimeManager::ElapsedTime(networkTime).TotalSeconds(), 30, 1e-3);
  EXPECT_EQ(TimeManager::ElapsedTime(networkTime.AddYears(64)), TimeSpan::Zero()) << "a stamp ahead counts as now";

  // Network time received, but the internet is gone: device UTC time, and not valid.
  e->app.internetReachability = NetworkReachability::NotReachable;
  EXPECT_TRUE(rig.network->IsValid());
  EXPECT_FALSE(rig.clock->IsValid());
  EXPECT_EQ(rig.clock->GetActualTime(), DateTime::UtcNow());
  // Validity returns as soon as a network is reachable, with no new request and no frame in
  // between.
  e->app.internetReachability = NetworkReachability::ReachableViaCarrierDataNetwork;
  EXPECT_TRUE(rig.clock->IsValid());
}

TEST_F(TimeManagerTest, DoWithValidTimeRunsAtOnceOrInTheFrameTimeBecomesValid) {
  int runs = 0;
  e.Step();
  rig.clock->DoWithValidTime([&] { ++runs; });
  rig.clock->DoWithValidTime(nullptr);  // nothing to run, nothing to wait for
  e.Steps(5);
  EXPECT_EQ(runs, 0);

  // Valid network time without internet is still not enough.
  e->app.internetReachability = NetworkReachability::NotReachable;
  Answer();
  e.Steps(3);
  EXPECT_EQ(runs, 0);
  e->app.internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  long long frame = Time::frameCount();
  // Both conditions now hold, so one step is enough to run the waiting callback.
  e.Step();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(Time::frameCount(), frame + 1);

  // The clock is already valid, so the callback runs inside the call; the later steps prove it was
  // not queued as well.
  rig.clock->DoWithValidTime([&] { ++runs; });
  EXPECT_EQ(runs, 2);  // before it returns
  e.Steps(3);
  EXPECT_EQ(runs, 2);
}

TEST_F(TimeManagerTest, WaitForValidTimeEndsInTheFirstValidFrame) {
  auto* waiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
  e.Step();
  waiter->StartRoutine(waiter->WaitForClock());
  e.Steps(4);
  EXPECT_EQ(waiter->doneAtFrame, -1);
  Answer();
  e.Step();
  // The routine resumes within the step that follows the answer, so the frame it noted is still
  // the current one.
  EXPECT_EQ(waiter->doneAtFrame, Time::frameCount());
}

TEST_F(TimeManagerTest, ForceSendTimeRequestAsksAgainSubjectToTheThrottle) {
  rig.source->mode = FakeTimeSource::Mode::Succeed;
  e.Step();
  ASSERT_EQ(rig.source->requests, 1);
  rig.clock->ForceSendTimeRequest();
  EXPECT_EQ(rig.source->requests, 1);
  // The request right after the first was held back; eleven seconds of frames are enough to get
  // past the throttle.
  e.RunFor(11);
  rig.clock->ForceSendTimeRequest();
  EXPECT_EQ(rig.source->requests, 2);
}

TEST(TimeManagerHelperTest, MakeTimeValidGivesAValidClockAtTheDeviceTime) {
  TestEngine e;
  TimeRig rig = testsupport::MakeTimeValid(e);
  EXPECT_EQ(TimeManager::Instance.get(), rig.clock.get());
  EXPECT_TRUE(TimeManager::Instance->IsValid());
  EXPECT_EQ(TimeManager::Instance->GetActualTime(), DateTime::UtcNow());
}

TEST(TimeManagerHelperTest, WithoutAClockNetworkPartThereIsNoValidTime) {
  TestEngine e;
  auto* clock = GameObject::Create("Clock")->AddComponent<TimeManager>();
  e.Step();
  EXPECT_FALSE(clock->IsValid());
  EXPECT_FALSE(clock->firstTimeRequested());
  // With no network part to ask, this call has to return normally and leave the clock on device
  // UTC time.
  clock->ForceSendTimeRequest();
  EXPECT_EQ(clock->GetActualTime(), DateTime::UtcNow());
}

}  // namespace
