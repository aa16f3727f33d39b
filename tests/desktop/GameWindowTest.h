#pragma once
// The set-up every test of the whole game in a window shares: the virtual display, and a local
// time server so the game's clock answers without the network.
#include <gtest/gtest.h>

#include <string>

#include "tests/desktop/VirtualDisplay.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestPeers.h"

namespace testsupport {

struct GameWindowTest : ::testing::Test {
  testpeers::LocalNtpServer ntp;
  void SetUp() override {
    std::string why;
    if (!VirtualDisplay::Ensure(why)) GTEST_SKIP() << why;
    if (!testpeers::LocalNtpServer::Available()) GTEST_SKIP() << "chronyd is not installed (tools/install-deps)";
    ASSERT_TRUE(ntp.Start(why)) << why;
  }
  // Sets the game's clock to the local server; the web fallback points at a port nothing answers on.
  // A window test meets the tutorials only when it asks for them.
  void UseLocalClock(TestEngine& t, bool tutorials = false) {
    t->settings.Set("time.ntpHost", ntp.hostPort());
    t->settings.Set("time.worldTimeUrl", "http://127.0.0.1:9/");
    t->settings.Set("tutorials.show", tutorials);
  }
};

}  // namespace testsupport
