/*
 * Runs the two HTTP time sources against a local HTTPS endpoint, then tests their text parsing
 * directly. A request returns before its answer is known, and the callbacks fire in a later frame,
 * so the tests step frames in real time until a TimeAnswers recorder has counted something. The
 * endpoint and its certificates are shared by the suite, while each test gets its own engine and
 * settings. Tests that need another served time or certificate start an endpoint of their own.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "core/time/sources/StaticStudioTimeSource.h"
#include "core/time/sources/WorldTimeAPITimeSource.h"
#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"
#include "tests/core/time/sources/TimeAnswers.h"
#include "tests/support/TestPeers.h"
#include "tests/support/TestEngine.h"

using namespace Studio::Time;
using namespace std::chrono_literals;
using testpeers::LocalTimeEndpoint;
using testpeers::TestCertificates;
using testsupport::TestEngine;
using testsupport::TimeAnswers;

namespace {

constexpr const char* kServedTime = "2026-12-26T10:58:21.123456+00:00";
// The fraction .123456 s is 1234560 ticks of 100 ns, added because CalendarTicks is given whole
// seconds here.
const DateTime kServed{CalendarTicks(2026, 12, 26, 10, 58, 21) + 1234560};

// Steps frames in real time until the source has answered or `limit` has passed.
bool StepUntilAnswered(TestEngine& eng, const TimeAnswers& a, std::chrono::milliseconds limit = 15s) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // The recorder must start empty: one that already holds an answer ends the loop before a frame
  // is stepped.
  while (a.successes + a.failures == 0 && std::chrono::steady_clock::now() < deadline) {
    eng.Step();
    std::this_thread::sleep_for(1ms);
  }
  return a.successes + a.failures > 0;
}

// One HTTPS time endpoint with a test authority for the whole suite; certificates take a moment.
class HttpTimeSources : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Without certificates both pointers stay null, which SetUp takes as the sign to skip the
    // test.
    if (!TestCertificates::Available()) return;
    certs_ = new TestCertificates();
    LocalTimeEndpoint::Options o;
    o.certs = certs_;
    o.time = kServedTime;
    // Must stay longer than the client's own time limit, or the slow path would deliver an answer
    // instead of a timeout.
    o.slowSeconds = 12;
    peer_ = new LocalTimeEndpoint(o);
  }
  static void TearDownTestSuite() {
    // The endpoint was given a pointer to the certificates, so it is destroyed before them.
    // Deleting null is harmless when the setup returned early.
    delete peer_;
    delete certs_;
    peer_ = nullptr;
    certs_ = nullptr;
  }
  void SetUp() override {
    if (!certs_) GTEST_SKIP() << "openssl is not installed; the HTTPS time endpoint needs certificates from it";
    // Names the test authority's file, so that certificates signed by it pass the client's check.
    eng->settings.Set("net.caFile", certs_->ca().string());
  }

  // The address is set before the component exists, so it is in place whether the source reads it
  // on creation or on request. A later call overwrites this setting and adds another source
  // object.
  StaticStudioTimeSource* Studio(const std::string& base) {
    eng->settings.Set("time.studioUrl", base);
    return engine::GameObject::Create("Studio")->AddComponent<StaticStudioTimeSource>();
  }
  WorldTimeAPITimeSource* WorldTime(const std::string& url) {
    eng->settings.Set("time.worldTimeUrl", url);
    return engine::GameObject::Create("WorldTime")->AddComponent<WorldTimeAPITimeSource>();
  }

  static TestCertificates* certs_;
  static LocalTimeEndpoint* peer_;
  TestEngine eng;
  TimeAnswers answers;
};
TestCertificates* HttpTimeSources::certs_ = nullptr;
LocalTimeEndpoint* HttpTimeSources::peer_ = nullptr;

TEST_F(HttpTimeSources, BothSourcesReadTheirKeyFromTheirAddress) {
  auto* studio = Studio(peer_->Url("/game"));
  // The source appends its own script path to the base address, here "/game" plus
  // "/TimeManager/TimeManager.php".
  EXPECT_EQ(studio->url(), peer_->Url("/game/TimeManager/TimeManager.php"));
  studio->RequestTime(answers.OnSuccess(), answers.OnFailed());
  EXPECT_EQ(answers.successes + answers.failures, 0) << "the answer comes on a later frame";
  ASSERT_TRUE(StepUntilAnswered(eng, answers));
  EXPECT_EQ(answers.successes, 1);
  EXPECT_EQ(answers.last, kServed);

  // A second recorder is needed because `answers` already holds a success and would end the next
  // wait at once.
  TimeAnswers world;
  auto* wt = WorldTime(peer_->Url("/api/timezone/UTC"));
  wt->RequestTime(world.OnSuccess(), world.OnFailed());
  ASSERT_TRUE(StepUntilAnswered(eng, world));
  EXPECT_EQ(world.successes, 1);
  EXPECT_EQ(world.last, kServed);
}

TEST_F(HttpTimeSources, UnreadableAnswersFail) {
  const char* paths[] = {"/garbage", "/missing", "/empty", "/status/500", "/status/404", "/big"};
  for (const char* path : paths) {
    SCOPED_TRACE(path);
    TimeAnswers a;
    // The callbacks point into `a`, which lives for one iteration, so the answer has to be in
    // before the loop goes on.
    WorldTime(peer_->Url(path))->RequestTime(a.OnSuccess(), a.OnFailed());
    ASSERT_TRUE(StepUntilAnswered(eng, a));
    EXPECT_EQ(a.failures, 1);
    EXPECT_EQ(a.successes, 0);
  }
}

TEST_F(HttpTimeSources, TimesOutsideTheAcceptedYearsAreRefusedByBothSources) {
  struct Case {
    const char* served;
    bool accepted;
  };
  // The accepted range includes its start and excludes its end. The last second of 2019 and the
  // first second of 2100 are refused, while the last second of 2099 still passes.
  const Case cases[] = {
      {"9999-12-31T23:59:59Z", false},
      {"2019-12-31T23:59:59Z", false},
      {"2100-01-01T00:00:00Z", false},
      {"2099-12-31T23:59:59Z", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.served);
    LocalTimeEndpoint::Options o;
    o.certs = certs_;
    o.time = c.served;
    // The served time is an option given at construction, so each case needs its own endpoint,
    // alive until both sources have answered.
    LocalTimeEndpoint peer(o);
    TimeAnswers studio, world;
    Studio(peer.Url(""))->RequestTime(studio.OnSuccess(), studio.OnFailed());
    WorldTime(peer.Url("/api/timezone/UTC"))->RequestTime(world.OnSuccess(), world.OnFailed());
    ASSERT_TRUE(StepUntilAnswered(eng, studio));
    // Both requests are under way together, so the frames stepped for the first may already have
    // brought this answer.
    ASSERT_TRUE(StepUntilAnswered(eng, world));
    EXPECT_EQ(studio.successes, c.accepted ? 1 : 0);
    EXPECT_EQ(world.successes, c.accepted ? 1 : 0);
  }
  EXPECT_TRUE(eng.log().Contains(engine::LogLevel::Warning, "is not between 2020 and 2100"));
}

TEST_F(HttpTimeSources, UntrustedCertificateIsRefused) {
  LocalTimeEndpoint::Options o;
  o.certs = certs_;
  o.certName = "untrusted";
  o.time = kServedTime;
  LocalTimeEndpoint untrusted(o);
  Studio(untrusted.Url(""))->RequestTime(answers.OnSuccess(), answers.OnFailed());
  ASSERT_TRUE(StepUntilAnswered(eng, answers));
  EXPECT_EQ(answers.failures, 1);
  EXPECT_EQ(answers.successes, 0);
  // The log text shows that the certificate was the reason; a refused connection would also count
  // as one failure.
  EXPECT_TRUE(eng.log().Contains(engine::LogLevel::Warning, "certificate"));
}

TEST_F(HttpTimeSources, SlowAnswerTimesOutAsAFailure) {
  const auto start = std::chrono::steady_clock::now();
  WorldTime(peer_->Url("/slow"))->RequestTime(answers.OnSuccess(), answers.OnFailed());
  // The limit is above both the client's timeout and the server's 12 s delay, so the test sees
  // whichever comes first.
  ASSERT_TRUE(StepUntilAnswered(eng, answers, 20s));
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(answers.failures, 1);
  EXPECT_EQ(answers.successes, 0);
  // The bounds place the client's limit near 10 s with some slack, and below the 12 s at which the
  // server would answer.
  EXPECT_GE(waited, 9.5);
  EXPECT_LT(waited, 11.9) << "the request gives up before the server answers";
}

TEST_F(HttpTimeSources, StudioWithoutAnAddressFailsAtOnce) {
  auto* studio = Studio("");
  EXPECT_EQ(studio->url(), "");
  studio->RequestTime(answers.OnSuccess(), answers.OnFailed());
  // No frame has been stepped, so the failure was reported inside RequestTime itself, unlike an
  // answer that comes over the network.
  EXPECT_EQ(answers.failures, 1);
  EXPECT_EQ(answers.successes, 0);
}

TEST_F(HttpTimeSources, CancelledRequestReportsNothing) {
  auto* studio = Studio(peer_->Url(""));
  studio->RequestTime(answers.OnSuccess(), answers.OnFailed());
  // Lets the request get going first, so that a running transfer is cancelled and not merely a
  // queued one.
  eng.Step();
  studio->CancelRequest();
  // Real time lets the endpoint answer and the frames give the client the chance to deliver it; a
  // callback that survived the cancel would show up here.
  std::this_thread::sleep_for(300ms);
  eng.Steps(30);
  EXPECT_EQ(answers.successes + answers.failures, 0);
  EXPECT_EQ(eng->Service<engine::HttpClient>().active(), 0);

  // The source is usable again afterwards.
  studio->RequestTime(answers.OnSuccess(), answers.OnFailed());
  ASSERT_TRUE(StepUntilAnswered(eng, answers));
  EXPECT_EQ(answers.successes, 1);
}

TEST(TimeTextTest, SourcesReadIsoTextsAsTheirMoment) {
  TestEngine eng;
  eng->settings.Set("device.culture", "en-US");
  // With a zero offset, the text that names no zone gives the same moment whether it is read as
  // local time or as UTC.
  eng->settings.Set("device.utcOffsetMinutes", 0);
  struct Case {
    const char* text;
    std::optional<std::int64_t> ticks;
  };
  const std::int64_t base = CalendarTicks(2026, 12, 26, 10, 58, 21);
  // An offset is subtracted to reach UTC: 11:58:21+01:00 and 05:28:21-05:30 both give 10:58:21.
  // Half a second is 5000000 ticks. Digits beyond the seventh are cut, not rounded, so .12345678
  // gives 1234567 ticks. Impossible dates, hour 24 and trailing text give no value.
  const Case cases[] = {
      {"2026-12-26T10:58:21Z", base},
      {"2026-12-26T10:58:21+00:00", base},
      {"2026-12-26T11:58:21+01:00", base},
      {"2026-12-26T05:28:21-05:30", base},
      {"2026-12-26 10:58:21", base},
      {"2026-12-26T10:58:21.5Z", base + 5000000},
      {"2026-12-26T10:58:21.12345678Z", base + 1234567},
      {"", std::nullopt},
      {"yesterday", std::nullopt},
      {"2026-02-30T10:00:00Z", std::nullopt},
      {"2026-12-26T24:00:00Z", std::nullopt},
      {"2026-12-26T10:58:21+00:00 trailing", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto world = WorldTimeAPITimeSource::ParseDateTime(c.text);
    auto studio = StaticStudioTimeSource::ParseDateTime(c.text);
    // These two checks stop the test on a mismatch, so the dereferences below never touch an empty
    // optional.
    ASSERT_EQ(world.has_value(), c.ticks.has_value());
    ASSERT_EQ(studio.has_value(), c.ticks.has_value());
    if (c.ticks) {
      EXPECT_EQ(TicksOf(*world), *c.ticks);
      EXPECT_EQ(TicksOf(*studio), *c.ticks);
    }
  }
}

}  // namespace
