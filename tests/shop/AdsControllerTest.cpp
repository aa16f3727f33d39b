/*
 * Tests the rewarded and interstitial advertising flow against a fake ad service. Tests report
 * service events through the fake, step frames so the controller handles the queued messages, and
 * read the fake's call list to see what was loaded or shown. The player's save holds the daily
 * count of rewarded ads, which the cap and the day change act on. Because reports are only queued,
 * a check on their effect needs at least one step after the report.
 */
#include "shop/AdsController.h"

#include <gtest/gtest.h>

#include "core/GameSettings.h"
#include "core/time/DateTimeHelper.h"
#include "core/time/TimeManager.h"
#include "engine/input/Input.h"
#include "tests/shop/ShopTestSupport.h"

using Ads::AdEvent;
using Ads::AdKind;
using shoptest::FakeAdProvider;
using shoptest::ShopWorld;

namespace {

struct Advertising : ::testing::Test {
  ShopWorld w;
  int claims = 0;
  void Show() {
    w.Ads().ShowRewardedAd([this] { ++claims; });
  }
  // Frames long enough for the clock to cross into the next day, then valid time again.
  void NextDay() {
    // Two steps of twelve hours add up to a full day, so midnight is crossed whatever the starting
    // hour.
    w.t.Step(12 * 3600);
    w.t.Step(12 * 3600);
    ASSERT_TRUE(w.t.StepUntil([] { return TimeManager::Instance->IsValid(); }));
  }
};

}  // namespace

TEST_F(Advertising, ServiceReportsFromAnotherThreadAreHandledOnTheNextFrameOnly) {
  int ready = 0;
  w.Ads().OnRewardReady.Add([&] { ++ready; });
  w.ads->Report(AdKind::Rewarded, AdEvent::Loaded);
  EXPECT_EQ(ready, 0) << "a report only queues a message";
  w.t.Step();
  EXPECT_EQ(ready, 1);
}

TEST_F(Advertising, ThePreloadWaitsForTheServiceToReportItIsReadyThenLoadsBothKinds) {
  // Without the Initialized report these frames must not trigger a single load.
  w.t.Steps(5);
  EXPECT_TRUE(w.ads->calls.empty());
  EXPECT_EQ(w.ads->key, AdsController::kDefaultAppKey);
  w.ads->Report(AdKind::Rewarded, AdEvent::Initialized);
  w.t.Steps(3);
  EXPECT_EQ(w.ads->calls, (std::vector<std::string>{"interstitial load", "rewarded load"}));
}

TEST_F(Advertising, TheApplicationKeyIsASetting) {
  // Set before Init, which reads the key and hands it to the service.
  w.t->settings.Set("ads.appKey", std::string(48, 'b'));
  w.Ads().Init(w.tuning.get());
  EXPECT_EQ(w.ads->key, std::string(48, 'b'));
}

TEST_F(Advertising, AWatchedAdPaysOnceAfterItsDelayAndCountsTowardsTheDailyCap) {
  w.AdReady();
  Show();
  EXPECT_EQ(w.ads->calls.back(), "rewarded show");
  EXPECT_EQ(w.Player()._rewardedAdsCount, 1);
  w.ads->Report(AdKind::Rewarded, AdEvent::Finished);
  w.t.RunFor(0.3);
  EXPECT_EQ(claims, 0) << "the claim waits 0.4 s";
  // 0.3 + 0.2 = 0.5 s, just past the 0.4 s delay.
  w.t.RunFor(0.2);
  EXPECT_EQ(claims, 1);
  w.ads->Report(AdKind::Rewarded, AdEvent::Finished);  // a second report of the same ad
  w.ads->Report(AdKind::Rewarded, AdEvent::Closed);
  w.t.RunFor(0.5);
  EXPECT_EQ(claims, 1);
  EXPECT_EQ(w.ads->calls.back(), "rewarded load") << "a closed ad loads the next one";
}

TEST_F(Advertising, AnAdClosedEarlyPaysNothingButStaysCounted) {
  w.AdReady();
  Show();
  w.ads->Report(AdKind::Rewarded, AdEvent::Closed);
  w.t.RunFor(1);
  EXPECT_EQ(claims, 0);
  EXPECT_EQ(w.Player()._rewardedAdsCount, 1);
}

TEST_F(Advertising, AtMostTheDailyCapOfRewardedAdsShowADayAndANewDayStartsAgain) {
  for (int i = 0; i < 3; ++i) {
    // Each shown ad uses up the loaded one, so a new one is made ready in every pass.
    w.AdReady();
    ASSERT_TRUE(w.Ads().rewardIsReady()) << i;
    Show();
    w.WatchAd();
  }
  EXPECT_EQ(claims, 3);
  w.AdReady();
  EXPECT_FALSE(w.Ads().rewardIsReady()) << "the cap of 3 is reached";
  Show();
  EXPECT_EQ(w.ads->calls.back(), "rewarded load") << "the fourth request only loads an ad";
  EXPECT_EQ(w.Player()._rewardedAdsCount, 3);

  NextDay();
  EXPECT_TRUE(w.Ads().rewardIsReady());
  EXPECT_EQ(w.Player()._rewardedAdsCount, 0);
}

// The day is judged by the stamp found at Init, not by the one present when the reset is asked
// for. A stamp from yesterday clears the count from 3 to 0 although it has been rewritten to today
// by then; a stamp from today keeps the 3.
TEST_F(Advertising, TheCountOnFileResetsWhenThePreviousRunsStampIsFromAnotherDayEvenAfterTheStampWasRewritten) {
  const engine::DateTime now = TimeManager::Instance->GetActualTime();
  struct Case {
    int daysAgo;
    int countAfter;
  };
  for (Case c : {Case{1, 0}, Case{0, 3}}) {
    w.Player()._rewardedAdsCount = 3;
    w.Player()._DateTimeValue = DateTimeHelper::DateTimeToText(now.AddDays(-c.daysAgo));
    auto* ads = engine::GameObject::Create("Ads")->AddComponent<AdsController>();
    ads->SetProvider(std::make_unique<FakeAdProvider>());
    // Must run before the stamp is rewritten, since the previous run's day is lost afterwards.
    ads->Init(w.tuning.get());
    // The game manager stamps the current time before the set-up asks for the reset.
    w.Player()._DateTimeValue = DateTimeHelper::DateTimeToText(now);
    ads->ManageMaxRewarded();
    EXPECT_EQ(w.Player()._rewardedAdsCount, c.countAfter) << c.daysAgo;
    engine::Object::Destroy(ads->gameObject());
    w.t.Step();
  }
}

TEST_F(Advertising, FailedLoadsRetryAfterGrowingDelaysAndASuccessStartsAgainAtTwoSeconds) {
  // Clears the call list first, so the result counts just the loads made within the given time.
  auto loadsAfter = [&](double seconds) {
    w.ads->calls.clear();
    w.t.RunFor(seconds);
    return static_cast<int>(w.ads->calls.size());
  };
  for (double delay : {2.0, 4.0, 8.0}) {
    w.ads->Report(AdKind::Rewarded, AdEvent::FailedToLoad, "no fill");
    w.t.Step();
    // The two checks bracket the retry: for a delay of 4 s nothing may load by 3.9 s, and one load
    // must have come by 4.1 s.
    EXPECT_EQ(loadsAfter(delay - 0.1), 0) << delay;
    EXPECT_EQ(loadsAfter(0.2), 1) << delay;
  }
  EXPECT_TRUE(w.t.log().Contains("Rewarded Failed to load:no fill"));
  // The success resets the delay; without it the next retry would come later than the 8 s just
  // used, and the check at 2.1 s would find no load.
  w.ads->Report(AdKind::Rewarded, AdEvent::Loaded);
  w.ads->Report(AdKind::Rewarded, AdEvent::FailedToLoad, "no fill");
  w.t.Step();
  EXPECT_EQ(loadsAfter(2.1), 1);
}

TEST(AdvertisingOff, ARewardIsPaidAtOnceAndNothingIsCounted) {
  ShopWorld off({{"_showAds", false}, {"_maxRewardedPerDay", 3}});
  int paid = 0;
  off.Ads().ShowRewardedAd([&] { ++paid; });
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(off.Player()._rewardedAdsCount, 0);
  EXPECT_TRUE(off.ads->calls.empty());
}

// Time and handed-in whims are both required: after 61 s a count of 4 still shows nothing, and
// raising it to 5 shows the ad on the next frame. Counting pauses while the ad is up and starts
// again near zero once it closes.
TEST_F(Advertising, AnInterstitialComesAfterTheCountedPlayTimeOnceThePlayerHandedInEnoughWhims) {
  w.ads->Report(AdKind::Interstitial, AdEvent::Loaded);
  w.Ads().ShouldCount(true);
  w.Player()._giveClickCount = 4;
  w.t.RunFor(61);
  EXPECT_EQ(std::count(w.ads->calls.begin(), w.ads->calls.end(), "interstitial show"), 0);
  w.Player()._giveClickCount = 5;
  w.t.Step();
  EXPECT_EQ(w.ads->calls.back(), "interstitial show");
  EXPECT_FALSE(w.Ads().ShouldCount());
  w.ads->Report(AdKind::Interstitial, AdEvent::Closed);
  w.t.Step();
  EXPECT_TRUE(w.Ads().ShouldCount());
  EXPECT_LT(w.Ads().interstitialCounter, 1);
}

TEST(AdvertisingSettings, AreKnownSoAMisspeltOneIsReported) {
  testsupport::TestEngine t;
  GameSettings::AddKnownKeys(t->settings);
  for (const char* key : {"ads.appKey", "ads.standIn.loadSeconds", "ads.standIn.fill", "ads.standIn.finish",
                          "ads.standIn.showSeconds"})
    t->settings.Set(key, 1);
  EXPECT_TRUE(t->settings.UnknownKeys().empty());
  // Differs from the real key only in the case of one letter, so it shows that key names are
  // matched exactly.
  t->settings.Set("ads.appkey", "x");
  EXPECT_EQ(t->settings.UnknownKeys(), (std::vector<std::string>{"ads.appkey"}));
}
