/*
 * Holds the settings for boards, energy, ads, animations and sounds as private fields with
 * defaults, and hands them out through accessors that return the stored value without clamping or
 * checking it. The loader first creates the object with those defaults and calls Read() only in a
 * later pass, so a value taken before that is still the default. The ranges noted beside the
 * fields are therefore rules for whoever edits the content. Lists and larger records are returned
 * as const references into this asset; the event dates are converted on each call instead.
 */
#pragma once
// DataContainer: the tuning record, 73 values read by every part of the game. A value the
// content leaves out keeps its built-in default below. Seconds are float seconds.
#include <chrono>
#include <vector>

#include "core/database/AssetReader.h"
#include "core/database/AudioType.h"
#include "core/database/ContentRecords.h"
#include "core/database/DataAsset.h"
#include "core/database/Ease.h"
#include "core/database/EventDateData.h"
#include "core/database/GameEnums.h"
#include "core/time/TimeData.h"
#include "core/database/TweenSettingsScale.h"
#include "core/Vector2Int.h"
#include "core/database/content/ExtraItemDrop.h"
#include "core/database/content/NoEnergyHardCurrencyRefill.h"
#include "core/database/content/WorldAudioData.h"
#include "engine/core/Math.h"

class DataContainer : public DataAsset {
 public:
  // The name serves in three places: the loader's kind table matches it against "kind" in a file,
  // Database::Add files the asset under it, and Find<DataContainer> looks it up. Changing it means
  // changing the content files as well.
  LF_DATA_ASSET_KIND(DataContainer)

  // Read by the rate-us popup; the only two values without an accessor.
  int questCountAfterCollectionTutorial = 5;
  // Both counts are public members, so only the const pointer that holders receive keeps them from
  // being written.
  int questCountBetweenRateUsPanelShow = 10;

  bool showAds() const { return showAds_; }
  bool showInterstitialAds() const { return showInterstitialAds_; }
  bool testAds() const { return testAds_; }
  bool showTutorial() const { return showTutorial_; }
  bool ShowEventAtStart() const { return showEventAtStart_; }
  // Both grid sizes are returned as copies, so changing the result leaves the configuration as it
  // is.
  Vector2Int WorldGridDimension() const { return worldGridDimension_; }
  Vector2Int BackpackGridDimension() const { return backpackGridDimension_; }
  float Items_MovingLerpSpeed() const { return items_MovingLerpSpeed_; }
  float MinTimeToRandomAnimation() const { return minTimeToRandomAnimation_; }
  float MaxTimeToRandomAnimation() const { return maxTimeToRandomAnimation_; }
  int Idle2Propability() const { return idle2Propability_; }
  int SleepingPropability() const { return sleepingPropability_; }
  float LevelUpDelay() const { return levelUpDelay_; }
  float DuplicateItem_TimeBeforeDissappear() const { return duplicateItem_TimeBeforeDissappear_; }
  float Items_MovingBackLerpSpeed() const { return items_MovingBackLerpSpeed_; }
  float Items_GeneratorMoveTime() const { return items_GeneratorMoveTime_; }
  // Returned by reference, as the lists below are: a caller that keeps the reference must not
  // outlive the database that owns this asset.
  const TweenSettingsScale& Items_GeneratorScaleUpOnMoveEnd() const { return items_GeneratorScaleUpOnMoveEnd_; }
  Ease Items_MovingBackEase() const { return items_MovingBackEase_; }
  float Items_TwoMergableShake_TimeOfUserIdle() const { return items_TwoMergableShake_TimeOfUserIdle_; }
  float Items_TwoMergableShakeDuration() const { return items_TwoMergableShakeDuration_; }
  engine::Vec3 Items_TwoMergableShakeOffset() const { return items_TwoMergableShakeOffset_; }
  float Items_TwoMergableShake_LeftRight() const { return items_TwoMergableShake_LeftRight_; }
  Ease Items_TwoMergableShakeEase() const { return items_TwoMergableShakeEase_; }
  float Items_TwoMergableShakeDelayBetweenLoops() const { return items_TwoMergableShakeDelayBetweenLoops_; }
  float Items_CrownOnFullyMerged_ShowDuration() const { return items_CrownOnFullyMerged_ShowDuration_; }
  float Items_TickReadyToPick_ShowDuration() const { return items_TickReadyToPick_ShowDuration_; }
  float Items_Selected_FadeDuration() const { return items_Selected_FadeDuration_; }
  float Items_Selected_ScaleDuration() const { return items_Selected_ScaleDuration_; }
  float Items_Selected_BounceDuration() const { return items_Selected_BounceDuration_; }
  float Items_Selected_BounceOffset() const { return items_Selected_BounceOffset_; }
  Ease Items_Selected_BounceEase() const { return items_Selected_BounceEase_; }
  float Items_SameAsSelected_FadeDuration() const { return items_SameAsSelected_FadeDuration_; }
  float Items_Duplicate_ShowDuration() const { return items_Duplicate_ShowDuration_; }
  float WhimSpeechBubble_ShowDuration() const { return whimSpeechBubble_ShowDuration_; }
  // The accessor spells Speech where its field spells Speach, and the two accessors after it keep
  // Speach. Search for both spellings when tracing one of these values.
  float WhimSpeechItemFadeDuration() const { return whimSpeachItemFadeDuration_; }
  float WhimSpeachItemShowDelayDuration() const { return whimSpeachItemShowDelayDuration_; }
  float WhimSpeachItemShowDuration() const { return whimSpeachItemShowDuration_; }
  int Energy_Max() const { return energy_Max_; }
  const TimeData& Energy_RefreshTime() const { return energy_RefreshTime_; }
  int EnergyCountOnRefresh() const { return energyCountOnRefresh_; }
  // Minutes, not seconds: an entry of 90 stands for an hour and a half. The list is empty unless
  // the content fills it, so a caller can't count on a first entry.
  const std::vector<int>& BackToGameNotificationTimes() const { return backToGameNotificationTimes_; }
  // Per cent, not a fraction. The default 10 means one merge in ten on average, while 0.1 would
  // mean one in a thousand.
  float extraItemDropChance() const { return extraItemDropChance_; }
  const std::vector<ExtraItemDrop>& extraItemDrops() const { return extraItemDrops_; }
  int HardCurrency_StartCount() const { return hardCurrency_StartCount_; }
  int SoftCurrency_StartCount() const { return softCurrency_StartCount_; }
  // Whole seconds, 30 by default. It is a separate value from
  // DuplicateItem_TimeBeforeDissappear(), which is a float and defaults to 150.
  int DuplicateItem_TimeInSecondsToTake() const { return duplicateItem_TimeInSecondsToTake_; }
  int DuplicateItem_MoneyWhenNotTaken() const { return duplicateItem_MoneyWhenNotTaken_; }
  float MovingText_OffsetToMoveY() const { return movingText_OffsetToMoveY_; }
  float MovingText_Speed() const { return movingText_Speed_; }
  float MovingText_DelayBeforeFade() const { return movingText_DelayBeforeFade_; }
  float MovingText_FadeDuration() const { return movingText_FadeDuration_; }
  float UIMovingCurrency_Speed() const { return uIMovingCurrency_Speed_; }
  float UIMovingCurrency_DelayBetweenEach() const { return uIMovingCurrency_DelayBetweenEach_; }
  float UIBagFadeDown_Value() const { return uIBagFadeDown_Value_; }
  float UIBagFadeDown_Duration() const { return uIBagFadeDown_Duration_; }
  float UIBagItemClock_ShowHideTime() const { return uIBagItemClock_ShowHideTime_; }
  float RewardItemsMoveSpeed() const { return rewardItemsMoveSpeed_; }
  int townBuildCountToBlockQuest() const { return townBuildCountToBlockQuest_; }
  int energyPanelShownCountToShowStarterPack() const { return energyPanelShownCountToShowStarterPack_; }
  const std::vector<NoEnergyHardCurrencyRefill>& noEnergyHardCurrencyRefills() const { return noEnergyHardCurrencyRefills_; }
  float timeToNextInterstitialAd() const { return timeToNextInterstitialAd_; }
  float timeToLoadInterstitialAdBeforeShow() const { return timeToLoadInterstitialAdBeforeShow_; }
  int giveClickToFirstInterstitialAdShow() const { return giveClickToFirstInterstitialAdShow_; }
  const std::vector<WorldAudioData>& worldsMusics() const { return worldsMusics_; }
  int maxRewardedPerDay() const { return maxRewardedPerDay_; }
  float pinChangeBlockTime() const { return pinChangeBlockTime_; }
  TutorialType tutorialTypeToEnableCooldownTutorial() const { return tutorialTypeToEnableCooldownTutorial_; }
  AudioType buyButtonClickedSound() const { return buyButtonClickedSound_; }
  // The position carries the meaning: entry 0 is the maximum of the first fill, entry 1 that of
  // the second. Callers must check the index, since the list starts empty and may be shorter than
  // the number of fills reached.
  const std::vector<int>& treasureBagmaxPoints() const { return treasureBagMaxPoints_; }
  // The only setter here. It needs a non-const DataContainer, while the database hands assets out
  // as const, and it changes just the value in memory, so a fresh load starts again from the
  // content or the default.
  void SetShowEventAtStart(bool value) { showEventAtStart_ = value; }
  // The calendar days of the seasonal event.
  std::chrono::year_month_day startEventDate() const { return startEventDate_.Date(); }
  // Like the start, this is converted from the stored record at each call and returned by value.
  // The content has to keep the end from falling before the start, as the two accessors don't
  // compare them.
  std::chrono::year_month_day endEventDate() const { return endEventDate_.Date(); }

  // The loader calls this after it has created the assets of every file, so a reference can be
  // resolved by ID whichever file holds its target.
  void Read(const AssetReader& in) override;

 private:
  bool showAds_ = true;  // advertising switched on
  bool showInterstitialAds_ = true;  // interstitial ads switched on
  bool testAds_ = false;
  bool showTutorial_ = true;  // tutorials switched on
  bool showEventAtStart_ = true;
  // 7 by 8 makes 56 cells; the backpack's 5 by 6 makes 30.
  Vector2Int worldGridDimension_ = {7, 8};  // not editable
  Vector2Int backpackGridDimension_ = {5, 6};  // not editable
  float items_MovingLerpSpeed_ = 0.5f;  // drag-follow factor of a dragged item
  // With the defaults the wait falls in a window of 20 seconds, from 30 to 50. The content must
  // keep the minimum no larger than the maximum, because the accessors return both just as they
  // are.
  float minTimeToRandomAnimation_ = 30;  // seconds between NPC idle animations, at least
  float maxTimeToRandomAnimation_ = 50;  // and at most
  // At 0 per cent each, the defaults give neither animation a chance; the content has to raise
  // them.
  int idle2Propability_ = 0;  // per cent, 0 to 100
  int sleepingPropability_ = 0;  // per cent, 0 to 100
  float levelUpDelay_ = 1;  // seconds, 0 to 10: wait before a level-up after a furniture reveal
  // The default is two and a half minutes.
  float duplicateItem_TimeBeforeDissappear_ = 150;  // seconds a duplicate item lives
  float items_MovingBackLerpSpeed_ = 0.5f;
  float items_GeneratorMoveTime_ = 1;  // seconds
  TweenSettingsScale items_GeneratorScaleUpOnMoveEnd_{};
  Ease items_MovingBackEase_ = Ease::Linear;
  float items_TwoMergableShake_TimeOfUserIdle_ = 5;  // idle seconds before the mergeable-pair hint
  float items_TwoMergableShakeDuration_ = 0.3f;
  engine::Vec3 items_TwoMergableShakeOffset_ = {5, 0, 0};
  float items_TwoMergableShake_LeftRight_ = 10;  // 0 to 50
  Ease items_TwoMergableShakeEase_ = Ease::Linear;
  // With the defaults, a shake of 0.3 seconds and this pause of 0.5 add up to 0.8 seconds for each
  // loop.
  float items_TwoMergableShakeDelayBetweenLoops_ = 0.5f;
  float items_CrownOnFullyMerged_ShowDuration_ = 0.3f;
  float items_TickReadyToPick_ShowDuration_ = 0.3f;
  float items_Selected_FadeDuration_ = 0.3f;
  float items_Selected_ScaleDuration_ = 0.3f;
  float items_Selected_BounceDuration_ = 0.3f;
  float items_Selected_BounceOffset_ = 0.3f;
  Ease items_Selected_BounceEase_ = Ease::Linear;
  float items_SameAsSelected_FadeDuration_ = 0.3f;
  float items_Duplicate_ShowDuration_ = 0.3f;
  float whimSpeechBubble_ShowDuration_ = 0.3f;
  float whimSpeachItemFadeDuration_ = 3;
  float whimSpeachItemShowDelayDuration_ = 0.3f;
  float whimSpeachItemShowDuration_ = 0.3f;
  // At the default gain of 1 per refresh, going from 0 to 20 takes 20 refreshes; a gain of 5 would
  // cut that to 4. Change the maximum, the gain and the refresh time with each other in mind.
  int energy_Max_ = 20;  // energy maximum and start energy
  TimeData energy_RefreshTime_{};  // time to regenerate energy
  int energyCountOnRefresh_ = 1;  // energy added per refresh
  std::vector<int> backToGameNotificationTimes_{};  // minutes of the back-to-game reminders
  float extraItemDropChance_ = 10;  // per cent, 0 to 100: chance of an extra item after a merge
  std::vector<ExtraItemDrop> extraItemDrops_{};  // the global extra-item drop list
  int hardCurrency_StartCount_ = 100;
  int softCurrency_StartCount_ = 10;
  int duplicateItem_TimeInSecondsToTake_ = 30;  // 0 to 120
  int duplicateItem_MoneyWhenNotTaken_ = 1;  // 0 to 10
  float movingText_OffsetToMoveY_ = 50;
  float movingText_Speed_ = 50;
  // The default delay of 0.5 and the fade of 1 add up to 1.5 seconds.
  float movingText_DelayBeforeFade_ = 0.5f;
  float movingText_FadeDuration_ = 1;
  float uIMovingCurrency_Speed_ = 0.1f;
  float uIMovingCurrency_DelayBetweenEach_ = 0.1f;
  float uIBagFadeDown_Value_ = 0.5f;  // alpha of a faded generator slot
  float uIBagFadeDown_Duration_ = 0.3f;
  float uIBagItemClock_ShowHideTime_ = 0.3f;
  float rewardItemsMoveSpeed_ = 50;
  int townBuildCountToBlockQuest_ = 3;  // 1 to 10: affordable furniture count that blocks whim quests
  int energyPanelShownCountToShowStarterPack_ = 1;
  std::vector<NoEnergyHardCurrencyRefill> noEnergyHardCurrencyRefills_{};
  float timeToNextInterstitialAd_ = 60;  // seconds
  // Half of the 60-second interval above by default. The lead should stay shorter than the
  // interval, or loading would have to begin before the interval does.
  float timeToLoadInterstitialAdBeforeShow_ = 30;  // seconds
  int giveClickToFirstInterstitialAdShow_ = 5;
  std::vector<WorldAudioData> worldsMusics_{};  // music per world
  int maxRewardedPerDay_ = 0;
  float pinChangeBlockTime_ = 2;  // seconds
  TutorialType tutorialTypeToEnableCooldownTutorial_ = TutorialType::Merging;
  AudioType buyButtonClickedSound_ = AudioType::Wszytkie_przyciski;
  EventDateData startEventDate_{};  // see startEventDate()
  EventDateData endEventDate_{};  // see endEventDate()
  std::vector<int> treasureBagMaxPoints_{};  // point maximum of each successive treasure-bag fill
};
