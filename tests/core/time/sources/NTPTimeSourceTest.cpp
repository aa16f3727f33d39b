/*
 * Tests NTP time in three layers: converting timestamps and judging replies as plain bytes, one
 * query that blocks until it is answered, and the component that reports through callbacks while
 * frames go on. The scripted server builds its reply from the request it receives, because a reply
 * counts only if it echoes that request's transmit time. One test talks to a real chronyd on
 * loopback instead. The component tests measure real time as well as frames, since both the
 * one-second wait and a caller that is not blocked matter.
 */
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "core/time/sources/NTPTimeSource.h"
#include "engine/core/Engine.h"
#include "engine/net/NetError.h"
#include "engine/net/UdpSocket.h"
#include "tests/core/time/sources/TimeAnswers.h"
#include "tests/support/ScriptedNtpServer.h"
#include "tests/support/TestPeers.h"
#include "tests/support/TestEngine.h"

using namespace Studio::Time;
using namespace std::chrono_literals;
using engine::AddressFamily;
using engine::NetAddress;
using engine::UdpSocket;
using testsupport::TestEngine;

namespace {

using Packet = testsupport::NtpPacket;
using testsupport::NtpGet64;
using testsupport::NtpPut32;
using testsupport::NtpPut64;

// NTP counts seconds from 1900, 2208988800 before the Unix epoch, so this is Unix time 1694311746.
constexpr std::uint32_t kSeconds20230910 = 3903300546u;  // 2023-09-10 02:09:06 UTC
const DateTime k20230910{CalendarTicks(2023, 9, 10, 2, 9, 6)};

// A sound server reply to a request whose transmit time was `echo`.
Packet Reply(std::uint64_t echo, std::uint32_t seconds = kSeconds20230910, std::uint32_t fraction = 0) {
  return testsupport::NtpReply(echo, seconds, fraction);
}

TEST(NtpTimestampTest, ConvertsSecondsAndFractionAcrossEras) {
  struct Case {
    std::uint32_t seconds, fraction;
    std::int64_t ticks;
  };
  // The fraction counts 1/2^32 of a second and is cut to whole milliseconds: 0x80000000 is 500 ms,
  // and 0xFFFFFFFF stays at 999 instead of carrying over. Seconds with the top bit set belong to
  // the era that began in 1900; smaller ones get 2^32 added. So 0x80000000 is in 1968, 0 is in
  // 2036, and 2016466304 becomes 6311433600, the start of 2100.
  const Case cases[] = {
      {kSeconds20230910, 0x80000000u, CalendarTicks(2023, 9, 10, 2, 9, 6, 500)},
      {kSeconds20230910, 0xFFFFFFFFu, CalendarTicks(2023, 9, 10, 2, 9, 6, 999)},
      {kSeconds20230910, 0x00418937u, CalendarTicks(2023, 9, 10, 2, 9, 6, 0)},  // just under 1 ms
      {0x80000000u, 0, CalendarTicks(1968, 1, 20, 3, 14, 8)},
      {0, 0, CalendarTicks(2036, 2, 7, 6, 28, 16)},  // era 1 begins
      {2016466304u, 0, CalendarTicks(2100, 1, 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(TicksOf(NTPTimeSource::TimestampToDateTime(c.seconds, c.fraction)), c.ticks);
  }
  EXPECT_EQ(NTPTimeSource::SwapEndianness(0x12345678u), 0x78563412u);
}

TEST(NtpReplyTest, AcceptsOnlyASoundAnswerToThisRequest) {
  const std::uint64_t sent = 0x0123456789ABCDEFull;
  EXPECT_EQ(NTPTimeSource::ReadReply(Reply(sent), sent), k20230910);

  struct Case {
    const char* what;
    std::function<void(Packet&)> spoil;
  };
  // Each entry spoils one thing in a sound 48-byte reply. The low three bits of byte 0 are the
  // mode, where a server sends 4: 0x23 has mode 3 and 0x25 mode 5. 0xE4 has mode 4, but its top
  // two bits are 3, meaning unsynchronised. The echo differs from `sent` in its last bit alone.
  // 3786825599 is the last second of 2019 and 2016466304 the first of 2100.
  const Case cases[] = {
      {"short", [](Packet& p) { p.pop_back(); }},
      {"long", [](Packet& p) { p.push_back(0); }},
      {"client mode", [](Packet& p) { p[0] = 0x23; }},
      {"broadcast mode", [](Packet& p) { p[0] = 0x25; }},
      {"unsynchronised", [](Packet& p) { p[0] = 0xE4; }},
      {"stratum 0 (kiss of death)", [](Packet& p) { p[1] = 0; }},
      {"stratum 16", [](Packet& p) { p[1] = 16; }},
      {"another request's echo", [](Packet& p) { NtpPut64(p, 24, 0x0123456789ABCDEEull); }},
      {"before 2020", [](Packet& p) { NtpPut32(p, 40, 3786825599u); }},
      {"from 2100", [](Packet& p) { NtpPut32(p, 40, 2016466304u); }},
      // Read as a date, zero lands in 2036, inside the accepted years.
      {"no transmit time", [](Packet& p) { NtpPut64(p, 40, 0); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new reply for each case keeps one spoiled field from hiding whether the next is noticed.
    Packet p = Reply(sent);
    c.spoil(p);
    EXPECT_THROW(NTPTimeSource::ReadReply(p, sent), engine::NetError);
  }
}

using FakeNtpServer = testsupport::ScriptedNtpServer;

// Bytes 40 to 47 of the request hold its transmit time, which a server hands back as the echo at
// byte 24.
Packet EchoingReply(const Packet& request) { return Reply(NtpGet64(request, 40)); }

TEST(NtpQueryTest, ReadsTheServersAnswerAndIgnoresStrangers) {
  // A packet from another sender comes first; the query has to pass over it and go on waiting for
  // the real answer 20 ms later.
  FakeNtpServer server(EchoingReply, 20ms, /*strangerFirst=*/true);
  EXPECT_EQ(NTPTimeSource::GetNetworkTime(server.hostPort()), k20230910);
}

TEST(NtpQueryTest, RequestIsAClientPacketWithAFreshTransmitTime) {
  std::vector<Packet> seen;
  std::mutex m;
  // The handler runs while this thread is blocked in the query, hence on another thread, so the
  // list is locked. The list and mutex are declared before the server and therefore outlive it.
  FakeNtpServer server([&](const Packet& request) {
    std::lock_guard lock(m);
    seen.push_back(request);
    return EchoingReply(request);
  });
  NTPTimeSource::GetNetworkTime(server.hostPort());
  NTPTimeSource::GetNetworkTime(server.hostPort());
  std::lock_guard lock(m);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].size(), 48u);
  // 0x1B is leap 0, version 3, mode 3, which marks a client request.
  EXPECT_EQ(seen[0][0], 0x1B);
  // Distinct transmit times keep a late reply to one query from passing as the answer to the next.
  EXPECT_NE(NtpGet64(seen[0], 40), NtpGet64(seen[1], 40));
}

struct NtpSourceFixture : ::testing::Test {
  TestEngine eng;
  NTPTimeSource* source = nullptr;
  testsupport::TimeAnswers answers;
  // Frames stepped and real seconds passed by the last Request, from the call to the answer.
  int frames = 0;
  double seconds = 0;
  // Time spent inside RequestTime alone, which shows whether the caller's frame was held up.
  double callSeconds = 0;
  void SetUp() override { source = engine::GameObject::Create("NTP")->AddComponent<NTPTimeSource>(); }
  // Asks once, then steps frames paced by the wall clock until an answer comes (at most 3 s).
  void Request() {
    using Clock = std::chrono::steady_clock;
    // Comparing with the earlier count lets a test call Request several times without clearing the
    // recorder.
    const int before = answers.successes + answers.failures;
    const auto start = Clock::now();
    source->RequestTime(answers.OnSuccess(), answers.OnFailed());
    callSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    frames = 0;
    while (answers.successes + answers.failures == before && Clock::now() - start < 3s) {
      eng.Step();
      ++frames;
      // One engine step of sleep per frame keeps game time near wall time, so the frame count
      // tells how long frames kept running.
      std::this_thread::sleep_for(std::chrono::duration<double>(TestEngine::kStep));
    }
    seconds = std::chrono::duration<double>(Clock::now() - start).count();
  }
};

TEST_F(NtpSourceFixture, RealServerAnswersWithinTheRequestAndAStoppedOneFails) {
  if (!testpeers::LocalNtpServer::Available()) GTEST_SKIP() << "chronyd is not installed; it serves NTP on loopback";
  testpeers::LocalNtpServer chrony;
  std::string why;
  ASSERT_TRUE(chrony.Start(why)) << why;
  eng->settings.Set("time.ntpHost", chrony.hostPort());

  Request();
  ASSERT_EQ(answers.successes, 1);
  EXPECT_EQ(answers.failures, 0);
  EXPECT_LT(callSeconds, 0.2) << "the exchange runs on a worker, not in the caller's frame";
  const std::int64_t now = engine::SystemDeviceClock().UtcTicks();
  // The server runs on this machine, so its time should match the system clock to within a few
  // seconds.
  EXPECT_LT(std::llabs(TicksOf(*answers.last) - now), 5 * kTicksPerSecond);

  chrony.Stop();
  Request();
  EXPECT_EQ(answers.successes, 1);
  EXPECT_EQ(answers.failures, 1);
  EXPECT_LT(callSeconds, 0.2);
  EXPECT_GE(seconds, 0.95) << "the 1 s wait is unchanged";
  EXPECT_LT(seconds, 2.0);
  EXPECT_GT(frames, 30) << "frames go on while the silent server is waited for";
  EXPECT_TRUE(eng.log().Contains(engine::LogLevel::Warning, "[NTP]No NTP answer within 1 s"));
}

TEST_F(NtpSourceFixture, LateAnswerIsDropped) {
  // The answer leaves at 1.5 s, after the source has given up at about 1 s.
  FakeNtpServer server(EchoingReply, 1500ms);
  eng->settings.Set("time.ntpHost", server.hostPort());
  Request();
  EXPECT_EQ(answers.failures, 1);
  std::this_thread::sleep_for(1000ms);  // the answer arrives meanwhile
  eng.Steps(10);
  // Proves that the answer was really sent, so the missing success means it was dropped rather
  // than never made.
  EXPECT_EQ(server.answered(), 1);
  EXPECT_EQ(answers.successes, 0);
  EXPECT_EQ(answers.failures, 1);
}

TEST_F(NtpSourceFixture, UnusableHostFailsAtOnceWithTheReasonLogged) {
  struct Case {
    const char* host;
    const char* logged;
  };
  const Case cases[] = {
      {"time.invalid:123", "cannot resolve the host 'time.invalid'"},
      {"127.0.0.1:99999", "cannot read the port"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.host);
    // The source was created in SetUp, so it has to read the host anew for each request to see
    // this change.
    eng->settings.Set("time.ntpHost", c.host);
    answers = {};
    Request();
    // Shorter than the 1 s wait for a reply, so the failure came from the host text and not from a
    // timeout.
    EXPECT_LT(seconds, 0.9);
    EXPECT_EQ(answers.failures, 1);
    EXPECT_EQ(answers.successes, 0);
    EXPECT_TRUE(eng.log().Contains(engine::LogLevel::Warning, c.logged));
  }
}

TEST_F(NtpSourceFixture, InactiveSourceFailsInsteadOfStayingSilent) {
  FakeNtpServer server(EchoingReply);
  eng->settings.Set("time.ntpHost", server.hostPort());
  source->gameObject()->SetActive(false);
  Request();
  EXPECT_EQ(answers.failures, 1);
  EXPECT_EQ(answers.successes, 0);
  // Nothing was sent: the source refuses while its object is inactive, yet still calls the failure
  // callback so its caller is not left waiting.
  EXPECT_EQ(server.answered(), 0);
}

}  // namespace
