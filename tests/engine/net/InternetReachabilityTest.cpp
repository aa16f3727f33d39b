/*
 * Checks how the "net.reachability" setting decides the reported network state, first through the
 * detection function alone and then through the monitor that keeps app.internetReachability up to
 * date while frames run.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/net/InternetReachability.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using testsupport::TestEngine;

namespace {

TEST(InternetReachabilityTest, SettingForcesTheAnswer) {
  struct Case {
    const char* value;
    NetworkReachability expected;
  };
  const Case cases[] = {
      {"none", NetworkReachability::NotReachable},
      {"carrier", NetworkReachability::ReachableViaCarrierDataNetwork},
      {"lan", NetworkReachability::ReachableViaLocalAreaNetwork},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    Settings s;
    s.Set("net.reachability", c.value);
    EXPECT_EQ(DetectInternetReachability(s), c.expected);
  }
  Settings bad;
  bad.Set("net.reachability", "offline");
  // An unknown word is an error and is not taken as "none".
  EXPECT_THROW(DetectInternetReachability(bad), std::invalid_argument);
}

TEST(InternetReachabilityTest, MonitorFollowsAChangeWithinASecond) {
  TestEngine eng;
  eng->settings.Set("net.reachability", "none");
  // Creating the service already fills in the state, so it can be checked before any frame has
  // run.
  eng->Service<ReachabilityMonitor>();
  EXPECT_EQ(eng->app.internetReachability, NetworkReachability::NotReachable);

  eng->settings.Set("net.reachability", "carrier");
  eng.RunFor(0.5);
  EXPECT_EQ(eng->app.internetReachability, NetworkReachability::NotReachable);
  // Brings the total to 1.1 seconds. The old answer still held at 0.5, so the setting is looked at
  // again at intervals, not in every frame.
  eng.RunFor(0.6);
  EXPECT_EQ(eng->app.internetReachability, NetworkReachability::ReachableViaCarrierDataNetwork);
}

}  // namespace
