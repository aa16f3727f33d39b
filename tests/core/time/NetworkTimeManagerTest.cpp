#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/time/NetworkTimeManager.h"
#include "engine/core/Engine.h"
#include "tests/support/FakeTimeSource.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using Studio::Time::NetworkTimeManager;
using testsupport::FakeTimeSource;
using testsupport::TestEngine;
using Mode = FakeTimeSource::Mode;

namespace {

class NetworkTimeManagerTest : public ::testing::Test {
 protected:
  TestEngine e;
  Ref<NetworkTimeManager> manager;
  std::vector<Ref<FakeTimeSource>> sources;
  const DateTime networkTime{2026, 12, 20, 5, 27, 22, DateTimeKind::Utc};

  void SetUp() override {
    e->settings.Set("device.utcOffsetMinutes", 0);
    // A device whose clock is an hour off the network's: near enough for one source to set it.
    e.deviceClock().Set(networkTime.AddHours(-1).Ticks());
  }

  // Sources in asking order; a null entry is an object without a time source.
  void Build(std::vector<std::optional<Mode>> modes, int updateTimeDelay = 120) {
    e->BuildScope([&] {
      std::vector<GameObject*> objects;
      for (auto& mode : modes) {
        auto* go = GameObject::Create("Source");
        objects.push_back(go);
        if (!mode) continue;
        auto* s = go->AddComponent<FakeTimeSource>();
        s->mode = *mode;
        s->answer = networkTime;
        sources.push_back(s);
      }
      auto* m = GameObject::Create("NetworkTime")->AddComponent<NetworkTimeManager>();
      m->UpdateTimeDelay = updateTimeDelay;
      for (auto* go : objects) m->TimeSources.push_back(go);
      m->TimeSources.push_back(nullptr);  // an emptied slot is skipped too
      manager = m;
    });
  }
  FakeTimeSource& Source(int i) { return *sources[static_cast<std::size_t>(i)]; }
  std::vector<std::string> LogTexts() {
    std::vector<std::string> out;
    for (auto& l : e.log().Lines()) out.push_back(l.text);
    return out;
  }
};

TEST_F(NetworkTimeManagerTest, FirstCycleRunsAtStartAndTheAnswerMakesTimeValid) {
  Build({Mode::Hold});
  EXPECT_FALSE(manager->firstTimeRequested());
  EXPECT_EQ(Source(0).requests, 0);
  e.Step();
  EXPECT_TRUE(manager->firstTimeRequested());
  EXPECT_EQ(Source(0).requests, 1);
  EXPECT_FALSE(manager->IsValid());
  EXPECT_TRUE(e.log().Contains(LogLevel::Info, "Request time"));

  Source(0).Succeed();
  EXPECT_TRUE(manager->IsValid());
  EXPECT_EQ(manager->CurrentTime(), networkTime);
  EXPECT_TRUE(e.log().Contains(LogLevel::Info, "Requested time is: 12/20/2026 5:27:22 AM"));
  EXPECT_GE(Source(0).cancels, 1);  // a success ends the cycle on every source
}

TEST_F(NetworkTimeManagerTest, CurrentTimeAdvancesWithTheMonotonicClockNotTheDeviceClock) {
  Build({Mode::Succeed});
  e.Step();
  ASSERT_TRUE(manager->IsValid());
  e.RunFor(90);
  EXPECT_NEAR((manager->CurrentTime() - networkTime).TotalSeconds(), 90, 1e-3);
  // The player moves the device clock: network time does not follow.
  e.deviceClock().AdvanceSeconds(3 * 24 * 3600);
  EXPECT_NEAR((manager->CurrentTime() - networkTime).TotalSeconds(), 90, 1e-3);
  EXPECT_EQ(manager->CurrentTime().Kind(), DateTimeKind::Utc);
}

TEST_F(NetworkTimeManagerTest, FailingSourcesHandOverInOrder) {
  Build({std::nullopt, Mode::Fail, Mode::Fail, Mode::Succeed});
  e.Step();
  ASSERT_TRUE(manager->IsValid());
  EXPECT_EQ(manager->CurrentTime(), networkTime);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Source(i).requests, 1) << i;
  auto lines = LogTexts();
  auto at = [&](const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) - lines.begin();
  };
  EXPECT_LT(at("Fail: 1"), at("Fail: 2"));
  EXPECT_LT(at("Fail: 2"), static_cast<long>(lines.size()));
  EXPECT_EQ(e.log().Count("Fail: 3"), 0);
  EXPECT_FALSE(e.log().Contains(LogLevel::Error, "Could not receive any UTC Time"));
}

TEST_F(NetworkTimeManagerTest, AfterEverySourceFailedTheNextCycleWaitsTenSeconds) {
  Build({Mode::Fail, Mode::Fail});
  e.Step();
  EXPECT_FALSE(manager->IsValid());
  EXPECT_TRUE(e.log().Contains(LogLevel::Error, "Could not receive any UTC Time"));
  EXPECT_EQ(e.log().Count("Fail: "), 2);
  // The 1-second checks keep finding no time, but may not hammer the sources.
  e.RunFor(10.5);
  EXPECT_EQ(Source(0).requests, 1);
  e.RunFor(1.0);
  EXPECT_EQ(Source(0).requests, 2);
  EXPECT_EQ(Source(1).requests, 2);
  // A forced request inside the wait is skipped as well.
  manager->UpdateUTCTime();
  EXPECT_EQ(Source(0).requests, 2);
}

TEST_F(NetworkTimeManagerTest, AnAnswerOutsideTheAcceptedYearsFailsOverToTheNextSource) {
  Build({Mode::Succeed, Mode::Succeed, Mode::Succeed});
  Source(0).answer = DateTime::MaxValue();
  Source(1).answer = DateTime(2019, 12, 31, 23, 59, 59, DateTimeKind::Utc);
  e.Step();
  ASSERT_TRUE(manager->IsValid());
  EXPECT_EQ(manager->CurrentTime(), networkTime);
  EXPECT_EQ(e.log().Count("not between 2020 and 2100"), 2);
  EXPECT_TRUE(e.log().Contains(LogLevel::Info, "Fail: 2"));
}

TEST_F(NetworkTimeManagerTest, NoSingleSourceMovesTheClockMoreThanADayButTwoThatAgreeDo) {
  const DateTime ahead(2090, 1, 1, 0, 0, 0, DateTimeKind::Utc);
  struct Case {
    const char* what;
    std::vector<DateTime> answers;  // of the sources, in asking order
    std::optional<DateTime> taken;  // none: the clock keeps its own time
  };
  const std::vector<Case> cases = {
      {"a day ahead on one source's word", {networkTime.AddDays(1)}, networkTime.AddDays(1)},
      {"decades ahead on one source's word", {ahead}, std::nullopt},
      {"decades ahead, then the right time", {ahead, networkTime}, networkTime},
      {"decades ahead on two sources' word", {ahead, ahead.AddSeconds(30)}, ahead.AddSeconds(30)},
      {"two sources more than a minute apart", {ahead, ahead.AddSeconds(90)}, std::nullopt},
      {"a year back on one source's word", {networkTime.AddDays(-365)}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestEngine t;
    t->settings.Set("device.utcOffsetMinutes", 0);
    t.deviceClock().Set(networkTime.AddHours(-1).Ticks());
    std::vector<Ref<FakeTimeSource>> answering;
    Ref<NetworkTimeManager> m;
    t->BuildScope([&] {
      auto* go = GameObject::Create("NetworkTime");
      std::vector<GameObject*> objects;
      for (std::size_t i = 0; i < c.answers.size() + 1; ++i) {
        auto* source = GameObject::Create("Source")->AddComponent<FakeTimeSource>();
        source->answer = networkTime;  // the first answer of each; later ones below
        answering.push_back(source);
        objects.push_back(source->gameObject());
      }
      m = go->AddComponent<NetworkTimeManager>();
      for (auto* o : objects) m->TimeSources.push_back(o);
    });
    // The clock starts on the right time, two minutes later the sources answer as the case says.
    t.Step();
    ASSERT_TRUE(m->IsValid());
    for (std::size_t i = 0; i < answering.size(); ++i) {
      answering[i]->answer = i < c.answers.size() ? c.answers[i] : networkTime;
      answering[i]->mode = i < c.answers.size() ? Mode::Succeed : Mode::Fail;
    }
    t.RunFor(125);
    // Taken at the check 121 s in, or the running clock since the first answer.
    const double since = c.taken ? (m->CurrentTime() - *c.taken).TotalSeconds() : (m->CurrentTime() - networkTime).TotalSeconds();
    EXPECT_NEAR(since, c.taken ? 4 : 125, 1.5) << m->CurrentTime().ToString("o");
    EXPECT_EQ(t.log().Contains(LogLevel::Warning, "not move that far on one source's word"),
              !c.taken || (*c.taken - networkTime).Duration() > TimeSpan::FromDays(1) || c.answers.size() > 1);
  }
}

TEST_F(NetworkTimeManagerTest, ADeviceClockFarOffNeedsTwoSourcesThatAgreeOnTheFirstStart) {
  e.deviceClock().Set(DateTime(2024, 3, 1, 0, 0, 0, DateTimeKind::Utc).Ticks());
  Build({Mode::Succeed, Mode::Fail});
  e.Step();
  EXPECT_FALSE(manager->IsValid()) << "one source alone cannot take the clock that far from the device's";
  EXPECT_TRUE(e.log().Contains(LogLevel::Error, "Could not receive any UTC Time"));
  // The same source answering again is not a second opinion.
  e.RunFor(11);
  EXPECT_EQ(Source(0).requests, 2);
  EXPECT_FALSE(manager->IsValid());

  Source(1).mode = Mode::Succeed;
  Source(1).answer = networkTime.AddSeconds(20);
  e.RunFor(11);
  ASSERT_TRUE(manager->IsValid());
  EXPECT_NEAR((manager->CurrentTime() - networkTime).TotalSeconds(), 20, 1.5);
  EXPECT_TRUE(e.log().Contains(LogLevel::Warning, "two time sources agree on it"));
}

TEST_F(NetworkTimeManagerTest, TimeIsRefreshedAfterTheDelayAndGoesStaleAfterTwice) {
  Build({Mode::Succeed}, 120);
  e.Step();
  ASSERT_TRUE(manager->IsValid());
  Source(0).mode = Mode::Fail;
  e.RunFor(120.5);
  EXPECT_EQ(Source(0).requests, 1);
  e.RunFor(1.0);
  EXPECT_EQ(Source(0).requests, 2);
  // A failed cycle alone does not invalidate a received time; only its age does.
  EXPECT_TRUE(manager->IsValid());
  e.RunFor(240.5 - 121.5);
  EXPECT_TRUE(manager->IsValid());
  e.RunFor(1.0);
  EXPECT_FALSE(manager->IsValid());

  Source(0).mode = Mode::Succeed;
  e.RunFor(11);
  EXPECT_TRUE(manager->IsValid());
}

TEST_F(NetworkTimeManagerTest, ARunAheadOfRealTimeReadsTheRefreshOnItsOwnTimelineAndNeverStepsBack) {
  struct Case {
    const char* what;
    double ahead;       // seconds the game's clock gained on real time by the refresh
    double realPassed;  // seconds the network's clock moved meanwhile
  };
  for (const Case& c : {Case{"in step with real time", 0, 121}, Case{"a headless run ten times as fast", 109, 12},
                        Case{"a run that fell behind", -30, 151}}) {
    SCOPED_TRACE(c.what);
    TestEngine t;
    t->settings.Set("device.utcOffsetMinutes", 0);
    t.deviceClock().Set(networkTime.Ticks());
    Ref<FakeTimeSource> source;
    Ref<NetworkTimeManager> m;
    t->BuildScope([&] {
      source = GameObject::Create("Source")->AddComponent<FakeTimeSource>();
      source->answer = networkTime;
      m = GameObject::Create("NetworkTime")->AddComponent<NetworkTimeManager>();
      m->TimeSources.push_back(source->gameObject());
    });
    t.Step();
    ASSERT_TRUE(m->IsValid());
    // The refresh 121 s of game time later hears what the network's clock says then.
    source->answer = networkTime.AddSeconds(c.realPassed);
    t.monotonicClock().SetAheadOfRealTime(c.ahead);
    double before = 0;
    while (source->requests < 2) {
      before = (m->CurrentTime() - networkTime).TotalSeconds();
      t.Step();
    }
    const double after = (m->CurrentTime() - networkTime).TotalSeconds();
    EXPECT_NEAR(after, c.realPassed + c.ahead, 1e-3);
    EXPECT_NEAR(after, before, 0.05) << "the refresh moved the clock";
  }
}

TEST_F(NetworkTimeManagerTest, RequestsWithinTenSecondsOfAnAnswerAreSkipped) {
  Build({Mode::Succeed});
  e.Step();
  ASSERT_EQ(Source(0).requests, 1);
  e.RunFor(9.5);
  manager->UpdateUTCTime();
  EXPECT_EQ(Source(0).requests, 1);
  e.RunFor(1.0);
  manager->UpdateUTCTime();
  EXPECT_EQ(Source(0).requests, 2);
}

TEST_F(NetworkTimeManagerTest, ANewCycleCancelsTheOldAndItsLateAnswersAreDropped) {
  Build({Mode::Hold, Mode::Hold});
  e.Step();
  ASSERT_TRUE(Source(0).pending());
  int cancelsBefore = Source(0).cancels;
  manager->UpdateUTCTime();  // forced while the first cycle still waits
  EXPECT_GT(Source(0).cancels, cancelsBefore);
  EXPECT_EQ(Source(0).requests, 2);

  Source(0).SucceedLate(DateTime(2020, 1, 1, 0, 0, 0, DateTimeKind::Utc), 0);
  Source(0).FailLate(0);
  EXPECT_FALSE(manager->IsValid());
  EXPECT_EQ(Source(1).requests, 0);  // the stale failure did not advance the new cycle

  // Within a cycle, a source that was given up on cannot answer either.
  Source(0).Fail();
  EXPECT_EQ(Source(1).requests, 1);
  Source(0).SucceedLate(DateTime(2021, 1, 1, 0, 0, 0, DateTimeKind::Utc));
  EXPECT_FALSE(manager->IsValid());
  Source(1).Succeed();
  ASSERT_TRUE(manager->IsValid());
  EXPECT_EQ(manager->CurrentTime(), networkTime);

  // Once the cycle is over nothing of it counts.
  Source(1).SucceedLate(DateTime(2022, 1, 1, 0, 0, 0, DateTimeKind::Utc));
  Source(1).FailLate();
  EXPECT_EQ(manager->CurrentTime(), networkTime);
  EXPECT_EQ(e.log().Count("Fail: "), 1);
}

TEST_F(NetworkTimeManagerTest, ResumingFromAPauseAsksAgainUnlessACycleRuns) {
  Build({Mode::Succeed});
  e.Step();
  e.RunFor(15);
  e->NotifyPause(true);
  e.Step();
  e->NotifyPause(false);
  e.Step();
  EXPECT_EQ(Source(0).requests, 2);

  Source(0).mode = Mode::Hold;
  e.RunFor(15);
  manager->UpdateUTCTime();
  ASSERT_EQ(Source(0).requests, 3);
  e->NotifyPause(true);
  e.Step();
  e->NotifyPause(false);
  e.Step();
  EXPECT_EQ(Source(0).requests, 3);
}

TEST_F(NetworkTimeManagerTest, WithoutSourcesNothingIsRequested) {
  Build({std::nullopt});
  e.RunFor(3);
  EXPECT_FALSE(manager->firstTimeRequested());
  EXPECT_FALSE(e.log().Contains("Request time"));
  EXPECT_FALSE(manager->IsValid());
  // Before any answer the device's UTC time stands in.
  EXPECT_EQ(manager->CurrentTime(), DateTime::UtcNow());
}

TEST_F(NetworkTimeManagerTest, ALocalTimeFromASourceIsKeptAsUtcAndTheManagerSurvivesSceneChanges) {
  e->settings.Set("device.utcOffsetMinutes", 60);
  Build({Mode::Succeed});
  Source(0).answer = DateTime(2026, 12, 20, 6, 27, 22, DateTimeKind::Local);
  e.Step();
  EXPECT_EQ(manager->CurrentTime(), DateTime(2026, 12, 20, 5, 27, 22));
  EXPECT_EQ(manager->gameObject()->scene(), e->scenes.persistentScene());
}

TEST_F(NetworkTimeManagerTest, DestroyingTheManagerCancelsTheRequestUnderWay) {
  Build({Mode::Hold});
  e.Step();
  ASSERT_TRUE(Source(0).pending());
  Object::Destroy(manager->gameObject());
  e.Step();
  EXPECT_FALSE(Source(0).pending());
  Source(0).SucceedLate(networkTime);  // must not reach the destroyed manager
  e.Step();
}

}  // namespace
