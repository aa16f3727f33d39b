/*
 * Runs HttpClient against a local peer, so no outside network is needed. A request makes progress
 * while the test steps engine frames, which StepUntilDone does in real time until the request is
 * done or a limit has passed. The tests then look at the status, body and error text, and at
 * active(), the number of requests the client still holds. Covered are success, failures from the
 * peer, requests refused at once, abort, shutdown and certificate checks.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/net/HttpClient.h"
#include "tests/support/TestPeers.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using namespace std::chrono_literals;
using testpeers::LocalTimeEndpoint;
using testpeers::TestCertificates;
using testsupport::TestEngine;

namespace {

// Steps frames, in real time, until the request is done or `limit` has passed.
bool StepUntilDone(TestEngine& eng, const std::shared_ptr<HttpRequest>& r,
                   std::chrono::milliseconds limit = 15s) {
  // The steady clock is not moved by changes of the system time, which could otherwise cut the
  // wait short or stretch it.
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!r->isDone() && std::chrono::steady_clock::now() < deadline) {
    eng.Step();
    // Gives the transfer and the peer time to work; without it the loop would spin through frames.
    std::this_thread::sleep_for(1ms);
  }
  return r->isDone();
}

class Awaiter : public Component {
 public:
  // Has to be set before Fetch is started, as the routine awaits it straight away.
  std::shared_ptr<HttpRequest> request;
  // -1 is no frame number, so a routine that never resumed cannot pass the comparison.
  long long resumedFrame = -1;
  Routine Fetch() {
    co_await request;
    resumedFrame = Time::frameCount();
  }
};

TEST(HttpClientTest, PlainGetCompletesOnAFrameAndResumesItsRoutineThere) {
  LocalTimeEndpoint::Options o;
  o.time = "2026-12-26T10:58:21+00:00";
  LocalTimeEndpoint peer(o);
  TestEngine eng;
  auto& http = eng->Service<HttpClient>();
  auto* go = GameObject::Create("fetcher");
  auto* a = go->AddComponent<Awaiter>();
  a->request = http.Get(peer.Url("/api/timezone/UTC"));
  // Get returns before the answer is there; completion shows only once frames are stepped.
  EXPECT_FALSE(a->request->isDone());
  a->StartRoutine(a->Fetch());
  ASSERT_TRUE(StepUntilDone(eng, a->request));
  EXPECT_TRUE(a->request->succeeded()) << a->request->error();
  EXPECT_EQ(a->request->statusCode(), 200);
  EXPECT_NE(a->request->body().find("\"utc_datetime\": \"2026-12-26T10:58:21+00:00\""), std::string::npos)
      << a->request->body();
  // StepUntilDone stops right after the frame that finished the request, so equal numbers mean the
  // routine resumed in that very frame and not one later.
  EXPECT_EQ(a->resumedFrame, Time::frameCount());
  EXPECT_EQ(http.active(), 0);
}

TEST(HttpClientTest, FailuresCarryTheirReason) {
  LocalTimeEndpoint peer;
  TestEngine eng;
  auto& http = eng->Service<HttpClient>();
  struct Case {
    std::string path;
    HttpOptions options;
    long status;
    std::string reason;
  };
  // Used for "/slow" alone, so that this case ends through its own 300 ms limit.
  HttpOptions quick;
  quick.timeout = 300ms;
  // A status of 200 is not yet success: "/big" fails on its length after the status has arrived.
  // "/slow" times out with no status received, which reads as 0.
  const Case cases[] = {
      {"/status/503", {}, 503, "status 503"},
      {"/status/404", {}, 404, "status 404"},
      {"/big", {}, 200, "longer than 65536 bytes"},
      {"/slow", quick, 0, "timed out"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const auto start = std::chrono::steady_clock::now();
    auto r = http.Get(peer.Url(c.path), c.options);
    ASSERT_TRUE(StepUntilDone(eng, r));
    EXPECT_FALSE(r->succeeded());
    EXPECT_EQ(r->statusCode(), c.status);
    EXPECT_NE(r->error().find(c.reason), std::string::npos) << r->error();
    EXPECT_NE(r->error().find(c.path), std::string::npos) << r->error();
    // Well under the 15 seconds StepUntilDone would wait, so a timeout option that was ignored
    // would show here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
  }
}

TEST(HttpClientTest, RequestsThatCannotStartAreDoneAndFailedAtOnce) {
  TestEngine eng;
  // Names a file that does not exist. Only the https case depends on it; the others are refused
  // for their address.
  eng->settings.Set("net.caFile", (eng.dataDir() / "no-such-bundle.pem").string());
  auto& http = eng->Service<HttpClient>();
  struct Case {
    std::string url;
    std::string reason;
  };
  const Case cases[] = {
      {"", "no address"},
      {"ftp://127.0.0.1/time", "only http:// and https://"},
      {"file:///etc/passwd", "only http:// and https://"},
      {"https://127.0.0.1:9/time", "net.caFile"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    auto r = http.Get(c.url);
    // No frame is stepped after Get, so the failure must already be set when it returns.
    EXPECT_TRUE(r->isDone());
    EXPECT_FALSE(r->succeeded());
    EXPECT_NE(r->error().find(c.reason), std::string::npos) << r->error();
  }
  EXPECT_EQ(http.active(), 0);
}

TEST(HttpClientTest, AbortAndShutdownEndRunningRequestsAsFailed) {
  LocalTimeEndpoint::Options o;
  // Long enough that neither request can finish by itself during the test.
  o.slowSeconds = 30;
  LocalTimeEndpoint peer(o);
  // Declared outside the block so that the requests can be examined after the engine and its
  // client are gone.
  std::shared_ptr<HttpRequest> aborted, leftRunning;
  {
    TestEngine eng;
    auto& http = eng->Service<HttpClient>();
    aborted = http.Get(peer.Url("/slow"));
    leftRunning = http.Get(peer.Url("/slow"));
    eng.Steps(3);
    aborted->Abort();
    // Abort takes effect at once, without a frame in between.
    EXPECT_TRUE(aborted->isDone());
    EXPECT_FALSE(aborted->succeeded());
    EXPECT_NE(aborted->error().find("aborted"), std::string::npos);
    // After one more frame the client must have let go of the aborted request and hold only the
    // other.
    eng.Step();
    EXPECT_EQ(http.active(), 1);
    EXPECT_FALSE(leftRunning->isDone());
  }
  // Destroying the engine ends the request as failed, so nobody holding it waits forever.
  EXPECT_TRUE(leftRunning->isDone());
  EXPECT_FALSE(leftRunning->succeeded());
  EXPECT_NE(leftRunning->error().find("shutting down"), std::string::npos);
}

TEST(HttpClientTest, HttpsTrustsOnlyKnownAuthoritiesForTheRightHost) {
  if (!TestCertificates::Available()) GTEST_SKIP() << "openssl is not installed; HTTPS peers need it";
  TestCertificates certs;
  struct Case {
    const char* certName;
    bool trustTestAuthority;
    const char* host;
    bool succeeds;
  };
  // Each refusal has one cause: an authority that is not known, a certificate signed by itself, or
  // a name that does not match. The accepted rows show that one certificate serves both the
  // address and the name of this machine.
  const Case cases[] = {
      {"server", true, "127.0.0.1", true},
      {"server", true, "localhost", true},
      {"server", false, "127.0.0.1", false},    // our authority is unknown to the system
      {"untrusted", true, "127.0.0.1", false},  // self-signed
      {"wrongname", true, "127.0.0.1", false},  // trusted, but issued for another host
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.certName) + (c.trustTestAuthority ? " with" : " without") +
                 " the test authority, host " + c.host);
    LocalTimeEndpoint::Options o;
    // Only a pointer is handed over. certs is declared before the loop and so outlives every peer
    // made in it.
    o.certs = &certs;
    o.certName = c.certName;
    LocalTimeEndpoint peer(o);
    TestEngine eng;
    if (c.trustTestAuthority) eng->settings.Set("net.caFile", certs.ca().string());
    auto& http = eng->Service<HttpClient>();
    auto r = http.Get("https://" + std::string(c.host) + ":" + std::to_string(peer.port()) +
                      "/TimeManager/TimeManager.php");
    ASSERT_TRUE(StepUntilDone(eng, r));
    EXPECT_EQ(r->succeeded(), c.succeeds) << r->error();
    if (c.succeeds) {
      EXPECT_NE(r->body().find("server_time"), std::string::npos);
    } else {
      // A refused certificate must stop the exchange before any content reaches the caller.
      EXPECT_TRUE(r->body().empty());
      EXPECT_NE(r->error().find("certificate"), std::string::npos) << r->error();
    }
  }
}

}  // namespace
