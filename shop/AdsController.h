#pragma once
// AdsController: rewarded and interstitial advertising. It shows an interstitial after a stretch
// of counted play once the player has handed in enough whims, shows rewarded ads for the shop's
// ad-priced items within a daily cap, and retries failed loads with a growing delay. The
// advertising service may report from any thread: every report is queued and handled here, on
// the main thread, in Update.
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "core/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/time/DateTime.h"
#include "shop/ads/AdProvider.h"

class DataContainer;

class AdsController : public Singleton<AdsController> {
 public:
  using RewardClaim = std::function<void()>;
  using InterWatched = std::function<void()>;

  // The key the service is initialised with unless the setting "ads.appKey" names another.
  static constexpr const char* kDefaultAppKey = "5f1c9a0e3b7d42a8c6e0f19b2d4a7c3e8b1f6d0a9c2e4b7f";

  ~AdsController() override;

  // Keeps the tuning record, initialises the service (the stand-in unless SetProvider gave
  // another) with the application key, and once the service reports that it is ready preloads
  // one ad of each kind. Also notes the day of the player's last saved time stamp, which the
  // day's rewarded count belongs to.
  void Init(const DataContainer* dataContainer);
  // For tests and other services: the provider Init initialises (before Init).
  void SetProvider(std::unique_ptr<Ads::AdProvider> provider);
  Ads::AdProvider* provider() const { return provider_.get(); }

  // Plays a rewarded ad; `rewardWatched` runs on the main thread once it was watched to its end
  // (at once with ads switched off). With no ad ready it only starts loading one.
  void ShowRewardedAd(RewardClaim rewardWatched);
  // A rewarded ad is loaded and today's cap is not reached.
  bool rewardIsReady();
  // A rewarded ad is on screen (from its show until it is closed).
  bool rewardedShowing() const { return rewardedShowing_; }
  void ShowInterestial(InterWatched interWatched);
  void LoadInterstitialAd();
  void LoadRewardedAd();
  // Once network time is valid: a new day (against the day the count belongs to) starts the
  // count again. Writes nothing; the player file carries it with its next write.
  void ManageMaxRewarded();

  bool ShouldCount() const { return shouldCount_; }
  void ShouldCount(bool value) { shouldCount_ = value; }

  void Update() override;

  engine::Event<> OnRewardReady;
  engine::Event<> OnRewardWatchedStarted;
  engine::Event<> OnRewardedClosed;

  int retryAttempt = 0;
  int retryInterstitialAttempt = 0;
  float interstitialCounter = 0;
  bool adsInitialized() const { return _adsInitialized; }

 private:
  struct Report {
    Ads::AdKind kind;
    Ads::AdEvent event;
    std::string info;
  };
  void Handle(const Report& report);
  void HandleRewarded(Ads::AdEvent event, const std::string& info);
  void HandleInterstitial(Ads::AdEvent event, const std::string& info);
  void TryShowInterstitial();
  // The count belongs to one calendar day; a later day starts it again.
  void ResetCountOnNewDay(engine::DateTime now);
  static float RetryDelay(int failures);
  engine::Routine Preload();
  engine::Routine AfterRewardClaimed();
  engine::Routine AfterRewardClosed();
  engine::Routine ResumeCountingAfter(float seconds);

  const DataContainer* _dataContainer = nullptr;
  std::unique_ptr<Ads::AdProvider> provider_;
  RewardClaim OnRewardClaim;
  InterWatched OnInterWatched;
  bool shouldCount_ = false;
  bool _adsInitialized = false;
  bool rewardedShowing_ = false;
  bool interstitialShowing_ = false;
  bool preloadStarted_ = false;
  // The calendar day (local date of the game clock's date) today's count belongs to.
  engine::DateTime countDay_;

  std::mutex queueMutex_;
  std::deque<Report> queue_;
  // Read by the service's thread before it queues a report.
  std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
};
