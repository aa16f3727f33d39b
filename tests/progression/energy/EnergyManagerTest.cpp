#include "progression/energy/EnergyManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/GameAction.h"
#include "core/save/UserPreferences.h"
#include "core/time/DateTimeHelper.h"
#include "progression/currencies/CurrencyManager.h"
#include "shop/NotificationController.h"
#include "shop/ShopServices.h"
#include "tests/progression/PlayerFile.h"
#include "tests/support/FakeTimeSource.h"
#include "tests/support/TestEngine.h"

using GamePlay::Energy::EnergyManager;
using progressiontest::SavedCount;
using progressiontest::SavedPlayer;
using testsupport::TestEngine;

namespace {

constexpr float kFrame = 0.25f;

// A returning player (not the first play) with 10 of 20 energy, a refresh period of 120 s, the
// saves open and the notification controller wired as the assembled game wires it.
struct Energy : ::testing::Test {
  TestEngine t;
  testsupport::TimeRig rig = testsupport::MakeTimeValid(t);
  std::unique_ptr<DataContainer> tuning =
      progressiontest::Tuning({{"_Energy_Max", 20}, {"_energy_RefreshTime", {{"_minutes", 2}}}, {"_EnergyCountOnRefresh", 1}});
  UserPreferences* prefs = nullptr;
  std::shared_ptr<PlayerData> player;
  EnergyManager* energy = nullptr;

  void SetUp() override {
    GameAction::ClearAll();
    RegisterShopServices();
    prefs = UserPreferences::Instance();
    prefs->canSave(true);
    player = prefs->playerData();
    player->FirstSetupCurrency(10, 5, 20);
    player->_firstPlay = false;
    player->_EnergyTime = DateTimeHelper::DateTimeToText(Now());  // the game ran a moment ago
    SetBalance(10);
    prefs->SavePlayerData();
    energy = MakeManager();
  }
  void TearDown() override { GameAction::ClearAll(); }

  // As the game room's builder does: the tuning record is wired before the manager wakes.
  EnergyManager* MakeManager() {
    EnergyManager* made = nullptr;
    t->BuildScope([&] {
      auto* go = engine::GameObject::Create("EnergyManager");
      made = go->AddComponent<EnergyManager>();
      made->_DataContainer = tuning.get();
    });
    return made;
  }
  std::shared_ptr<PlayerData::CurrencySave> Entry() const {
    for (const auto& c : player->_Currency)
      if (c->_Type == CurrencyType::ENERGY) return c;
    return nullptr;
  }
  void SetBalance(int n) { Entry()->_Count = n; }
  int Balance() const { return Entry()->_Count; }
  engine::DateTime Now() const { return TimeManager::Instance->GetActualTime(); }
  // The stamp the record would hold had the game last run `seconds` ago.
  std::string StampAgo(double seconds) const {
    return DateTimeHelper::DateTimeToText(Now() - engine::TimeSpan::FromSeconds(seconds));
  }
  // Time passes with no frame at all (the game is closed or suspended).
  void Away(double seconds) {
    t.deviceClock().AdvanceSeconds(seconds);
    t.monotonicClock().Advance(seconds);
  }
  void Run(double seconds) { t.RunFor(seconds, kFrame); }
  const std::optional<engine::DateTime>& Reminder() {
    return NotificationController::Instance()->fullEnergyNotificationTime();
  }
};

}  // namespace

TEST_F(Energy, CreationSetsTheMaximumFromTheTuningOnlyWhenTheRecordHasNone) {
  EXPECT_EQ(player->_energyMax, 20);
  EXPECT_EQ(energy->_Max(), 20);
  EXPECT_EQ(energy->Value(), 10);
  EXPECT_TRUE(energy->IsOnCooldown());

  engine::Object::Destroy(energy->gameObject());
  t.Step();
  player->_energyMax = 35;  // raised by a maximum-energy reward
  EXPECT_EQ(MakeManager()->_Max(), 35);
}

TEST_F(Energy, TheCatchUpAddsOneUnitPerWholePeriodAwayAndNeverLowersOrOverflows) {
  struct Case {
    const char* what;
    int balance;
    std::string stamp;
    int expected;
    bool counts = true;  // false: the catch-up leaves the record alone
  };
  const std::vector<Case> cases = {
      {"605 s away", 10, StampAgo(605), 15},
      {"just short of five periods", 10, StampAgo(599), 14},
      {"exactly five periods", 10, StampAgo(600), 15},
      {"just short of one period", 10, StampAgo(119), 10},
      {"exactly one period", 10, StampAgo(120), 11},
      {"more than the room left", 18, StampAgo(605), 20},
      {"at the maximum", 20, StampAgo(10000), 20},
      {"above the maximum after a bought refill", 25, StampAgo(605), 25, false},
      {"a stamp in the future counts as now", 10, StampAgo(-3000), 10},
      {"an absurd gap (no stamp) only fills up", 10, "", 20},
      {"a stamp thousands of years back", 3, "1/1/0001 12:00:00 AM", 20},
  };
  for (const Case& c : cases) {
    SetBalance(c.balance);
    player->_EnergyTime = "untouched";
    energy->wasAdded = false;
    energy->HandleStartEnergy(c.stamp);
    EXPECT_EQ(Balance(), c.expected) << c.what;
    EXPECT_EQ(energy->wasAdded, c.counts) << c.what;
    if (!c.counts) {
      EXPECT_EQ(player->_EnergyTime, "untouched") << c.what;
      continue;
    }
    EXPECT_EQ(SavedCount(t, CurrencyType::ENERGY), c.expected) << c.what << ": written at once";
    EXPECT_EQ(player->_EnergyTime, c.stamp) << c.what;
    EXPECT_EQ(SavedPlayer(t)->_EnergyTime, c.stamp) << c.what;
  }
}

TEST_F(Energy, TheCatchUpCountsPeriodsWhateverTheStepSizeAndRunsOnceInTwoSeconds) {
  auto doubled = progressiontest::Tuning({{"_Energy_Max", 20}, {"_energy_RefreshTime", {{"_minutes", 2}}}, {"_EnergyCountOnRefresh", 2}});
  energy->_DataContainer = doubled.get();
  energy->HandleStartEnergy(StampAgo(605));
  EXPECT_EQ(Balance(), 15);

  energy->HandleStartEnergy(StampAgo(605));
  EXPECT_EQ(Balance(), 15) << "a second ask right after the first adds nothing";
  energy->Init();
  Run(2.25);
  EXPECT_FALSE(energy->wasAdded);
  energy->HandleStartEnergy(StampAgo(240));
  EXPECT_EQ(Balance(), 17);
}

TEST_F(Energy, TheFirstPlayFillsTheEnergyWithoutACatchUp) {
  player->_firstPlay = true;
  SetBalance(3);
  EXPECT_FALSE(EnergyManager::initialized());
  energy->Init();
  EXPECT_TRUE(EnergyManager::initialized());
  EXPECT_EQ(Balance(), 20);
  EXPECT_EQ(SavedCount(t, CurrencyType::ENERGY), 20);
  EXPECT_FALSE(t.log().Contains("TRY ADD ENERGY FROM START"));
  EXPECT_EQ(energy->startTime, Now());
}

TEST_F(Energy, ALaterStartCatchesUpOnceNetworkTimeIsValid) {
  player->_EnergyTime = StampAgo(250);
  t->app.internetReachability = engine::NetworkReachability::NotReachable;
  energy->Init();
  EXPECT_TRUE(EnergyManager::initialized()) << "set at once, while the catch-up waits";
  Run(1);
  EXPECT_EQ(Balance(), 10);
  EXPECT_FALSE(t.log().Contains("TRY ADD ENERGY FROM START"));

  t->app.internetReachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
  t.Step();
  EXPECT_TRUE(t.log().Contains("TRY ADD ENERGY FROM START"));
  // Two whole periods of the 251 s. The frame's own step ran before the deferred start, saw a
  // period that had not begun yet and added its step too; the start's own catch-up was guarded.
  EXPECT_EQ(Balance(), 13);
  EXPECT_EQ(t.log().Count("TRY ADD ENERGY FROM UPDATE"), 1);
}

TEST_F(Energy, RegenerationAddsOneStepPerPeriodUpToTheMaximum) {
  SetBalance(18);
  energy->Init();
  Run(119.5);
  EXPECT_EQ(Balance(), 18);
  Run(0.75);
  EXPECT_EQ(Balance(), 19);
  EXPECT_EQ(SavedCount(t, CurrencyType::ENERGY), 19);
  Run(120);
  EXPECT_EQ(Balance(), 20);
  Run(600);
  EXPECT_EQ(Balance(), 20) << "never past the maximum";
}

TEST_F(Energy, AFullBalanceKeepsRestartingItsPeriodSoASpendWaitsAWholePeriod) {
  SetBalance(20);
  energy->Init();
  Run(300);
  EXPECT_EQ(energy->GetTimeToRecoverEnergy(), 0.0f);
  energy->Consume(1);
  EXPECT_EQ(Balance(), 19);
  Run(119);
  EXPECT_EQ(Balance(), 19);
  EXPECT_NEAR(energy->GetTimeToRecoverEnergy(), 119.0f, 0.5f);
  Run(1.25);
  EXPECT_EQ(Balance(), 20);
}

TEST_F(Energy, ABalanceAboveTheMaximumFallsOnlyBySpending) {
  SetBalance(26);
  energy->Init();
  energy->HandleStartEnergy(StampAgo(10000));
  Run(400);
  EXPECT_EQ(Balance(), 26);
  energy->Consume(4);
  EXPECT_EQ(Balance(), 22);
}

TEST_F(Energy, TheStampFollowsTheClockAndReachesTheFileOnlyWithAChangeOfTheBalance) {
  energy->Init();
  t.Step(kFrame);
  // Two minutes short of a unit below the maximum: the record is stamped every frame, the file
  // not once.
  const std::string onFile = SavedPlayer(t)->_EnergyTime;
  for (int frame = 0; frame < 400; ++frame) {
    t.Step(kFrame);
    ASSERT_EQ(player->_EnergyTime, DateTimeHelper::DateTimeToText(Now()));
  }
  EXPECT_EQ(SavedPlayer(t)->_EnergyTime, onFile);

  // A spend and a gained unit write at once; the gained unit with the moment its period restarts.
  energy->Consume(1);
  EXPECT_EQ(SavedCount(t, CurrencyType::ENERGY), 9);
  EXPECT_EQ(SavedPlayer(t)->_EnergyTime, player->_EnergyTime);
  for (int frame = 0; frame < 1000 && Balance() < 10; ++frame) t.Step(kFrame);
  ASSERT_EQ(Balance(), 10);
  EXPECT_EQ(SavedCount(t, CurrencyType::ENERGY), 10);
  EXPECT_EQ(SavedPlayer(t)->_EnergyTime, DateTimeHelper::DateTimeToText(energy->startTime));
}

// The game is killed at a moment of a refill and started again `away` seconds later from what its
// files hold. The restart must give at least what a stamp written every frame would have (the
// balance of the moment plus the whole periods away) and never more than a game left running
// would have had by then (the balance plus the whole periods since its running period began).
TEST_F(Energy, AKillAtAnyMomentRestartsWithNoLessThanTheLastFrameAndNoMoreThanTheRunningGame) {
  // The kill: nothing more reaches the disk. The next start reads the balance and the stamp from
  // the file (the catch-up reads nothing else of the record).
  const auto killAndRestart = [&](double away) {
    auto saved = SavedPlayer(t);
    ASSERT_TRUE(saved);
    engine::Object::Destroy(energy->gameObject());
    t.Step(kFrame);
    Away(away);
    for (const auto& entry : saved->_Currency)
      if (entry->_Type == CurrencyType::ENERGY) SetBalance(entry->_Count);
    player->_EnergyTime = saved->_EnergyTime;
    energy = MakeManager();
    energy->Init();
    t.Step(kFrame);
  };
  struct Case {
    const char* what;
    std::function<void()> play;  // from a balance of 10 and a running start
  };
  const std::vector<Case> cases = {
      {"a few frames in", [&] { Run(1); }},
      {"half a period after a spend", [&] { Run(30); energy->Consume(3); Run(60); }},
      {"just after a unit was gained", [&] { Run(120.25); }},
      {"a frame before the next unit", [&] { Run(239.75); }},
      {"just after a catch-up of an absence", [&] { Run(30); Away(300); t.Step(kFrame); }},
      {"a catch-up of an absence and a spend", [&] { Run(30); Away(300); t.Step(kFrame); energy->Consume(2); Run(5); }},
      {"just after a start that caught up", [&] { Run(30); killAndRestart(400); }},
      {"a minute after a start that caught up", [&] { Run(30); killAndRestart(400); Run(60); }},
  };
  const long long period = 120;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh start from a file that holds 10 units, stamped now.
    SetBalance(10);
    player->_EnergyTime = DateTimeHelper::DateTimeToText(Now());
    prefs->SavePlayerData();
    engine::Object::Destroy(energy->gameObject());
    t.Step(kFrame);
    energy = MakeManager();
    energy->Init();
    t.Step(kFrame);
    c.play();

    const int balance = Balance();
    const engine::DateTime killed = Now();
    const engine::DateTime running = energy->startTime;
    killAndRestart(250);
    const auto whole = [&](engine::DateTime from) {
      return static_cast<int>(static_cast<long long>((Now() - from).TotalSeconds()) / period);
    };
    EXPECT_GE(Balance(), std::min(20, balance + whole(killed)));
    EXPECT_LE(Balance(), std::min(20, balance + whole(running)));
  }
}

TEST_F(Energy, AGapOfMoreThanFiveSecondsBetweenValidFramesStartsACatchUp) {
  energy->Init();
  t.Step(kFrame);
  t.log().Clear();
  t.Step(5.0f);
  EXPECT_EQ(t.log().Count("TRY ADD ENERGY FROM UPDATE"), 0) << "exactly 5 s is no gap";
  t.Step(5.1f);
  EXPECT_EQ(t.log().Count("TRY ADD ENERGY FROM UPDATE"), 1);
}

TEST_F(Energy, WithoutValidTimeNothingRegeneratesOrIsStampedAndTheAbsenceIsCaughtUpAfter) {
  energy->Init();
  Run(1);
  const std::string lastStamp = player->_EnergyTime;
  t->app.internetReachability = engine::NetworkReachability::NotReachable;
  Run(300);
  EXPECT_EQ(Balance(), 10);
  EXPECT_EQ(player->_EnergyTime, lastStamp);

  t->app.internetReachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
  t.Step(kFrame);
  EXPECT_TRUE(t.log().Contains("TRY ADD ENERGY FROM UPDATE"));
  // Two whole periods caught up; the running period, begun before the absence, also ends now.
  EXPECT_EQ(Balance(), 13);
}

TEST_F(Energy, AResumeAndAFocusInTheSameFrameCatchUpOnce) {
  energy->Init();
  Run(1);
  Away(605);
  t->NotifyPause(false);
  t->NotifyFocus(true);
  t.Step(kFrame);
  EXPECT_TRUE(t.log().Contains("UNPAUSED"));
  EXPECT_TRUE(t.log().Contains("FOCUSED"));
  // Five periods once, plus the running period's own step; twice would have filled it. The
  // start's catch-up a second before the absence does not swallow this one.
  EXPECT_EQ(Balance(), 16);
}

TEST_F(Energy, SpendingMoreThanTheBalanceDoesNothing) {
  SetBalance(2);
  int refreshes = 0;
  GameAction::CurrencyUIShouldRefresh.Add([&](CurrencyType) { ++refreshes; });
  EXPECT_TRUE(energy->CanConsume(2));
  EXPECT_FALSE(energy->CanConsume(3));
  energy->Consume(3);
  EXPECT_EQ(Balance(), 2);
  EXPECT_EQ(refreshes, 0);
  EXPECT_EQ(SavedCount(t, CurrencyType::ENERGY), 10) << "not written";
  EXPECT_FALSE(t.log().Contains(engine::LogLevel::Error, ""));

  energy->Consume(2);
  EXPECT_EQ(Balance(), 0);
  EXPECT_EQ(SavedCount(t, CurrencyType::ENERGY), 0);
  EXPECT_EQ(refreshes, 1);
}

TEST_F(Energy, AddingStaysWithinZeroAndTheMaximumAndTheValueNeverGoesNegative) {
  const std::vector<std::pair<int, int>> adds = {{-15, 0}, {7, 7}, {50, 20}, {-3, 17}};
  for (auto [amount, expected] : adds) {
    energy->AddEnergy(amount);
    EXPECT_EQ(Balance(), expected) << amount;
    EXPECT_EQ(SavedCount(t, CurrencyType::ENERGY), expected) << amount;
  }
  energy->Value(-4);
  EXPECT_EQ(Balance(), 0);
}

TEST_F(Energy, TheFullEnergyReminderFollowsEveryChangeMadeHere) {
  SetBalance(20);
  energy->TryAddFullEnergyNotification();
  EXPECT_FALSE(Reminder().has_value());

  // The reminder is a notification's fire time: the device's own (local) time.
  t->settings.Set("device.utcOffsetMinutes", 120);
  energy->Consume(1);
  ASSERT_TRUE(Reminder().has_value());
  EXPECT_EQ(*Reminder(), engine::DateTime::Now() + engine::TimeSpan::FromSeconds(120));
  energy->Consume(3);
  EXPECT_EQ(*Reminder(), engine::DateTime::Now() + engine::TimeSpan::FromSeconds(480));

  // Balances changed through the currency manager (bought refills, rewards) do not re-plan it.
  Currencies::CurrencyManager::Instance()->AddCurrency(CurrencyType::ENERGY, 4);
  EXPECT_EQ(*Reminder(), engine::DateTime::Now() + engine::TimeSpan::FromSeconds(480));

  energy->AddEnergy(10);
  EXPECT_FALSE(Reminder().has_value()) << "cancelled at the maximum";
}

TEST_F(Energy, AfterNetworkTimeMovesBackRegenerationResumesWithinOnePeriod) {
  rig.network->UpdateTimeDelay = 1000;  // no refresh moves the clock again during the test
  SetBalance(10);
  energy->Init();
  Run(60);  // half a period under way
  // The next answer puts the clock a day back: the half period must not become a day and a half.
  rig.source->mode = testsupport::FakeTimeSource::Mode::Hold;
  rig.clock->ForceSendTimeRequest();
  ASSERT_TRUE(rig.source->pending());
  rig.source->Succeed(Now() - engine::TimeSpan::FromDays(1));
  Run(120.5);
  EXPECT_EQ(Balance(), 11);
  Run(120);
  EXPECT_EQ(Balance(), 12);
}

TEST(EnergyContent, AZeroRefreshPeriodNeverRegeneratesAndSaysWhy) {
  TestEngine t;
  [[maybe_unused]] testsupport::TimeRig rig = testsupport::MakeTimeValid(t);  // keeps the clock valid
  auto tuning = progressiontest::Tuning({{"_Energy_Max", 20}, {"_energy_RefreshTime", {{"_minutes", 0}}},
                                         {"_EnergyCountOnRefresh", 1}});
  RegisterShopServices();
  UserPreferences* prefs = UserPreferences::Instance();
  auto player = prefs->playerData();
  player->FirstSetupCurrency(10, 5, 3);
  player->_firstPlay = false;
  player->_EnergyTime = DateTimeHelper::DateTimeToText(TimeManager::Instance->GetActualTime() -
                                                       engine::TimeSpan::FromHours(5));
  EnergyManager* energy = nullptr;
  t->BuildScope([&] {
    energy = engine::GameObject::Create("EnergyManager")->AddComponent<EnergyManager>();
    energy->_DataContainer = tuning.get();
  });
  energy->Init();
  t.RunFor(10, kFrame);
  EXPECT_EQ(energy->Value(), 3) << "neither the catch-up nor the frames add anything";
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Error, "_energy_RefreshTime is 0"));
  GameAction::ClearAll();
}
