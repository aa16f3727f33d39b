// The whole game started headless through its real scenes, against a real NTP server on
// loopback.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "app/GameScenes.h"
#include "core/GameAction.h"
#include "core/save/UserPreferences.h"
#include "engine/core/Clocks.h"
#include "engine/sdk/Analytics.h"
#include "core/scenes/LoadingController.h"
#include "core/time/TimeManager.h"
#include "progression/GameManager.h"
#include "shop/AdsController.h"
#include "shop/daily/DailyQuestManager.h"
#include "shop/NotificationController.h"
#include "shop/ShopController.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestPeers.h"

namespace {

struct StartupE2E : ::testing::Test {
  testpeers::LocalNtpServer ntp;
  void SetUp() override {
    if (!testpeers::LocalNtpServer::Available()) GTEST_SKIP() << "chronyd is not installed (tools/install-deps)";
    std::string why;
    ASSERT_TRUE(ntp.Start(why)) << why;
  }
  // The hubs outlive the engine; a handler of this test must not reach the next one.
  void TearDown() override { GameAction::ClearAll(); }
};

TEST_F(StartupE2E, TheGameGetsNetworkTimeAndRunsTheGameRoomSetUpBehindTheLoadingScreen) {
  testsupport::TestEngine t;
  // A device clock that is right: the server's time is then taken on its own word.
  t.deviceClock().Set(engine::SystemDeviceClock().UtcTicks());
  t->settings.Set("time.ntpHost", ntp.hostPort());
  t->settings.Set("time.worldTimeUrl", "http://127.0.0.1:9/");  // never asked while NTP answers
  app::RegisterGameScenes(*t);
  t->scenes.LoadScene(0);

  int initializedRaised = 0;
  GameAction::GameManagerInitialized.Add([&] { ++initializedRaised; });
  GamePlay::GameManager* manager = nullptr;
  ASSERT_TRUE(t.StepUntil([&] {
    manager = engine::FindObjectOfType<GamePlay::GameManager>();
    engine::Scene* active = t->scenes.GetActiveScene();
    auto* loading = engine::FindObjectOfType<Game::LoadingController>();
    return manager && manager->Initialized() && loading && !loading->IsShowing() && active &&
           active->name() == "GameRoom";
  }, 3000));
  EXPECT_EQ(initializedRaised, 1);
  EXPECT_EQ(GamePlay::GameManager::Instance.get(), manager);
  // The room reached the shop's services through the game's wiring.
  t.Steps(5);
  const auto events = engine::Analytics().Events();
  EXPECT_EQ(std::count(events.begin(), events.end(), "GAME_STARTED"), 1);
  // The daily quests were set up: the day's set is drawn on the valid network time.
  EXPECT_FALSE(UserPreferences::Instance()->dailyQuestSaveData()->questList.empty());
  EXPECT_TRUE(AdsController::Instance()->ShouldCount());
  EXPECT_TRUE(NotificationController::Instance()->backToGameNotificationInitialized());
  EXPECT_EQ(UserPreferences::Instance()->playerData()->_worldName, "Cottage");
  EXPECT_TRUE(TimeManager::Instance->IsValid());
  EXPECT_TRUE(t.log().Contains("Requested time is: "));
  EXPECT_FALSE(t.log().Contains("Fail: "));
  EXPECT_NE(engine::FindObjectOfType<DailyQuestManager>(), nullptr);
  EXPECT_NE(engine::FindObjectOfType<ShopController>(), nullptr);
  auto* loading = engine::FindObjectOfType<Game::LoadingController>();
  ASSERT_NE(loading, nullptr);
  EXPECT_FALSE(loading->IsShowing());
  for (const auto& line : t.log().Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(StartupE2E, TheExecutableReachesNetworkTimeHeadless) {
  testpeers::TempDir data;
  const std::string command = std::string(LF_GAME_BINARY) + " --headless --seconds 3 --data-dir " +
                              data.path().string() + " --ntp-host " + ntp.hostPort() +
                              " --set time.worldTimeUrl=http://127.0.0.1:9/ 2>&1";
  std::string output;
  EXPECT_EQ(testpeers::RunCommand(command, output), 0) << output;
  EXPECT_NE(output.find("Requested time is: "), std::string::npos) << output;
  EXPECT_EQ(output.find("ERROR"), std::string::npos) << output;
}

}  // namespace
