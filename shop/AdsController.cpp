#include "shop/AdsController.h"

#include <algorithm>
#include <cmath>

#include "core/Logger.h"
#include "core/database/DataContainer.h"
#include "core/save/UserPreferences.h"
#include "core/time/DateTimeHelper.h"
#include "core/time/TimeManager.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/text/Format.h"
#include "shop/ads/StandInAdProvider.h"

using Ads::AdEvent;
using Ads::AdKind;

namespace {

// Null when there are no preferences, so callers test the result.
PlayerData* Player() {
  auto* prefs = UserPreferences::Instance();
  return prefs ? prefs->playerData().get() : nullptr;
}

}  // namespace

AdsController::~AdsController() {
  // The provider's worker may still report; the listener checks this flag first.
  *alive_ = false;
  // Released here, while the queue and mutex used by the listener still exist, rather than during
  // the destruction of the members.
  provider_.reset();
}

void AdsController::SetProvider(std::unique_ptr<Ads::AdProvider> provider) { provider_ = std::move(provider); }

void AdsController::Init(const DataContainer* dataContainer) {
  _dataContainer = dataContainer;
  auto& settings = engine::Engine::Current().settings;
  if (!provider_)
    provider_ = std::make_unique<Ads::StandInAdProvider>(Ads::StandInAdProvider::FromSettings(settings));
  // The count on file belongs to the day of the stamp the previous run left; the game manager
  // rewrites the stamp soon after start-up, so it is read now.
  if (PlayerData* player = Player()) {
    countDay_ = DateTimeHelper::DateTimeParse(player->_DateTimeValue).Date();
  }
  const std::string key = settings.GetString("ads.appKey", kDefaultAppKey);
  const bool wellFormed = key.size() == 48 && std::all_of(key.begin(), key.end(), [](char c) {
                            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                          });
  if (!wellFormed)
    Logger::LogError(this, "The setting \"ads.appKey\" is not 48 lowercase hexadecimal characters; the advertising "
                           "service may refuse it");
  // The listener holds the flag weakly and checks it before touching this, so a late report after
  // destruction ends at the test.
  std::weak_ptr<std::atomic<bool>> alive = alive_;
  provider_->Initialize(key, [this, alive](AdKind kind, AdEvent event, const std::string& info) {
    auto flag = alive.lock();
    if (!flag || !*flag) return;
    std::lock_guard lock(queueMutex_);
    queue_.push_back({kind, event, info});
  });
  // A repeated Init initializes the provider again but doesn't start a second preload.
  if (!preloadStarted_) {
    preloadStarted_ = true;
    StartRoutine(Preload());
  }
}

engine::Routine AdsController::Preload() {
  // Set by Handle from the Initialized report, so no ad is requested before the service is up.
  co_await engine::WaitUntil([this] { return _adsInitialized; });
  LoadInterstitialAd();
  LoadRewardedAd();
}

void AdsController::LoadInterstitialAd() {
  engine::Log::Warning("Preloading Interstitial Add");
  if (provider_) provider_->Load(AdKind::Interstitial);
}

void AdsController::LoadRewardedAd() {
  engine::Log::Warning("Preloading Rewarded Add");
  if (provider_) provider_->Load(AdKind::Rewarded);
}

// Compares calendar days, not elapsed time: a count from Monday 23:50 is cleared at Tuesday 00:10,
// and later calls on Tuesday return early.
void AdsController::ResetCountOnNewDay(engine::DateTime now) {
  const engine::DateTime today = now.Date();
  if (countDay_.Ticks() == today.Ticks()) return;
  if (PlayerData* player = Player()) player->_rewardedAdsCount = 0;
  countDay_ = today;
}

// More than a query: with a valid clock it first clears a count left from another day. With a
// limit of 5, counts 0 to 4 pass and 5 is refused, even if an ad is loaded.
bool AdsController::rewardIsReady() {
  PlayerData* player = Player();
  if (!player || !_dataContainer) return false;
  if (TimeManager::Instance && TimeManager::Instance->IsValid()) ResetCountOnNewDay(TimeManager::Instance->GetActualTime());
  if (player->_rewardedAdsCount >= _dataContainer->maxRewardedPerDay()) return false;
  return provider_ && provider_->IsLoaded(AdKind::Rewarded);
}

void AdsController::ShowRewardedAd(RewardClaim rewardWatched) {
  OnRewardClaim = rewardWatched;
  if (_dataContainer && !_dataContainer->showAds()) {
    if (rewardWatched) rewardWatched();
    return;
  }
  if (!rewardIsReady()) {
    LoadRewardedAd();
    return;
  }
  // Marks the coming reports as belonging to this show; HandleRewarded ignores Shown, Finished and
  // Closed without it.
  rewardedShowing_ = true;
  provider_->Show(AdKind::Rewarded);
  if (PlayerData* player = Player()) {
    // Counted and saved when the show starts, so an ad closed early still uses up one of the day's
    // shows.
    ++player->_rewardedAdsCount;
    UserPreferences::Instance()->SavePlayerData();
  }
}

void AdsController::ShowInterestial(InterWatched interWatched) {
  OnInterWatched = interWatched;
  if (!_dataContainer || !_dataContainer->showInterstitialAds()) return;
  if (!_dataContainer->showAds()) {
    if (interWatched) interWatched();
    return;
  }
  // Stops the timer so that Update doesn't ask for another ad in the next frame. Counting resumes
  // when the ad closes or, with none loaded, after 60 seconds, which gives the load requested here
  // time to finish.
  ShouldCount(false);
  if (!provider_ || !provider_->IsLoaded(AdKind::Interstitial)) {
    LoadInterstitialAd();
    StartRoutine(ResumeCountingAfter(60));
    return;
  }
  interstitialShowing_ = true;
  provider_->Show(AdKind::Interstitial);
}

engine::Routine AdsController::ResumeCountingAfter(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  // A closed ad may have resumed counting during the wait.
  if (!shouldCount_) ShouldCount(true);
}

void AdsController::ManageMaxRewarded() {
  if (!TimeManager::Instance) {
    Logger::LogError(this, "No game clock: the day's rewarded-ad count was not checked");
    return;
  }
  engine::Ref<AdsController> self = this;
  // The callback may come later, once the time is valid, so it checks both the controller and the
  // clock again.
  TimeManager::Instance->DoWithValidTime([self] {
    if (self && TimeManager::Instance) self->ResetCountOnNewDay(TimeManager::Instance->GetActualTime());
  });
}

void AdsController::Update() {
  // The service's delays follow the game's clock; what falls due reports before this frame's
  // reports are read.
  if (provider_) provider_->Update(engine::Time::unscaledTime());
  std::deque<Report> reports;
  {
    // The lock covers only the swap. Handlers run without it, so a report made while one is
    // handled can be queued and is read next frame.
    std::lock_guard lock(queueMutex_);
    reports.swap(queue_);
  }
  for (const Report& report : reports) Handle(report);

  if (!shouldCount_) return;
  interstitialCounter += engine::Time::deltaTime();
  if (_dataContainer && interstitialCounter > _dataContainer->timeToNextInterstitialAd()) TryShowInterstitial();
}

void AdsController::TryShowInterstitial() {
  PlayerData* player = Player();
  if (!player || !_dataContainer) return;
  if (player->_giveClickCount < _dataContainer->giveClickToFirstInterstitialAdShow()) return;
  // A held press only postpones the ad: the counter stays above its limit, so Update asks again
  // every frame until release.
  if (engine::Input::GetMouseButton(0)) return;
  ShowInterestial(nullptr);
}

void AdsController::Handle(const Report& report) {
  if (report.event == AdEvent::Initialized) {
    _adsInitialized = true;
    return;
  }
  if (report.kind == AdKind::Rewarded)
    HandleRewarded(report.event, report.info);
  else
    HandleInterstitial(report.event, report.info);
}

// Doubles from 2 seconds and stops at 64: failures 0 gives 2, 1 gives 4, 5 gives 64, and so does
// anything higher.
float AdsController::RetryDelay(int failures) { return std::pow(2.0f, static_cast<float>(std::min(6, failures + 1))); }

void AdsController::HandleRewarded(AdEvent event, const std::string& info) {
  switch (event) {
    case AdEvent::Loaded:
      retryAttempt = 0;
      OnRewardReady.Invoke();
      break;
    case AdEvent::FailedToLoad: {
      engine::Log::Error(engine::Format("Rewarded Failed to load:{0}", info));
      const int n = retryAttempt++;
      Invoke([this] { LoadRewardedAd(); }, RetryDelay(n));
      // A show that found no ad to play never starts: it ends as an ad closed unwatched does.
      if (rewardedShowing_) {
        rewardedShowing_ = false;
        OnRewardClaim = nullptr;
        StartRoutine(AfterRewardClosed());
      }
      break;
    }
    case AdEvent::Shown:
      if (rewardedShowing_) OnRewardWatchedStarted.Invoke();
      break;
    case AdEvent::Finished:
      // Must be reported before Closed, which clears the flag tested here.
      if (rewardedShowing_) StartRoutine(AfterRewardClaimed());
      break;
    case AdEvent::Closed:
      if (!rewardedShowing_) break;
      // The claim is left in place, because AfterRewardClaimed may still be in its 0.4-second
      // wait.
      rewardedShowing_ = false;
      StartRoutine(AfterRewardClosed());
      break;
    case AdEvent::Initialized:
      break;
  }
}

engine::Routine AdsController::AfterRewardClaimed() {
  co_await engine::WaitForSeconds(0.4f);
  // One watched ad pays one claim: a second report of the same ad finds nothing to pay.
  RewardClaim claim = std::move(OnRewardClaim);
  // A moved-from callable isn't guaranteed to be empty. Emptying it before the call also lets a
  // claim that starts another ad keep the new claim it stores.
  OnRewardClaim = nullptr;
  if (claim) claim();
}

engine::Routine AdsController::AfterRewardClosed() {
  co_await engine::WaitForSeconds(0.4f);
  OnRewardedClosed.Invoke();
  LoadRewardedAd();
}

void AdsController::HandleInterstitial(AdEvent event, const std::string& info) {
  switch (event) {
    case AdEvent::Closed: {
      if (!interstitialShowing_) break;
      interstitialShowing_ = false;
      if (OnInterWatched) OnInterWatched();
      LoadInterstitialAd();
      // The next interval is measured from the closing of this ad, not from its start.
      interstitialCounter = 0;
      ShouldCount(true);
      break;
    }
    case AdEvent::FailedToLoad: {
      engine::Log::Error(engine::Format("Interstitial Failed to load:{0}", info));
      const int n = retryInterstitialAttempt++;
      Invoke([this] { LoadInterstitialAd(); }, RetryDelay(n));
      break;
    }
    default:
      break;
  }
}
