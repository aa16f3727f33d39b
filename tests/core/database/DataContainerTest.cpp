/*
 * Loads the tuning record from a temporary content folder and compares its values with JSON
 * written the way content writes them. The shared table of keys and read functions drives both
 * comparisons, so each value is checked under the key the table gives it. One JSON set holds the
 * built-in defaults and the other moves the values away from them, which tells a value that was
 * read from one that was merely left alone. LoadTuning writes the record and returns a reference
 * into a database that the caller must keep.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/database/DataContainer.h"
#include "core/database/content/Item.h"
#include "tests/core/database/ContentFolder.h"
#include "tests/core/database/TuningValues.h"

using dbtest::ContentFolder;
using dbtest::json;

namespace {

// The built-in defaults of the tuning record, as content would write them.
const json kDefaults = json::parse(R"({
  "_showAds": true, "_showInterstitialAds": true, "_testAds": false, "_showTutorial": true,
  "ShowEventAtStart": true, "_WorldGridDimension": {"x": 7, "y": 8}, "_BackpackGridDimension": {"x": 5, "y": 6},
  "_Items_MovingLerpSpeed": 0.5, "_MinTimeToRandomAnimation": 30, "_MaxTimeToRandomAnimation": 50,
  "_Idle2Propability": 0, "_SleepingPropability": 0, "_levelUpDelay": 1, "_DuplicateItem_TimeBeforeDissappear": 150,
  "_Items_MovingBackLerpSpeed": 0.5, "_Items_GeneratorMoveTime": 1,
  "_Items_GeneratorScaleUpOnMoveEnd": {"tweenTime": 0.4, "tweenEase": "Linear", "delay": 0, "scaleAmount": 0.8},
  "_Items_MovingBackEase": "Linear", "_Items_TwoMergableShake_TimeOfUserIdle": 5, "_Items_TwoMergableShakeDuration": 0.3,
  "_Items_TwoMergableShakeOffset": {"x": 5, "y": 0, "z": 0}, "_Items_TwoMergableShake_LeftRight": 10,
  "_Items_TwoMergableShakeEase": "Linear", "_Items_TwoMergableShakeDelayBetweenLoops": 0.5,
  "_Items_CrownOnFullyMerged_ShowDuration": 0.3, "_Items_TickReadyToPick_ShowDuration": 0.3,
  "_Items_Selected_FadeDuration": 0.3, "_Items_Selected_ScaleDuration": 0.3, "_Items_Selected_BounceDuration": 0.3,
  "_Items_Selected_BounceOffset": 0.3, "_Items_Selected_BounceEase": "Linear", "_Items_SameAsSelected_FadeDuration": 0.3,
  "_Items_Duplicate_ShowDuration": 0.3, "_WhimSpeechBubble_ShowDuration": 0.3, "_WhimSpeachItemFadeDuration": 3,
  "_WhimSpeachItemShowDelayDuration": 0.3, "_WhimSpeachItemShowDuration": 0.3, "_Energy_Max": 20,
  "_energy_RefreshTime": {"_hours": 0, "_minutes": 0, "_seconds": 0}, "_EnergyCountOnRefresh": 1,
  "_BackToGameNotificationTimes": [], "_extraItemDropChance": 10, "_extraItemDrops": [],
  "_HardCurrency_StartCount": 100, "_SoftCurrency_StartCount": 10, "_DuplicateItem_TimeInSecondsToTake": 30,
  "_DuplicateItem_MoneyWhenNotTaken": 1, "_MovingText_OffsetToMoveY": 50, "_MovingText_Speed": 50,
  "_MovingText_DelayBeforeFade": 0.5, "_MovingText_FadeDuration": 1, "_UIMovingCurrency_Speed": 0.1,
  "_UIMovingCurrency_DelayBetweenEach": 0.1, "_UIBagFadeDown_Value": 0.5, "_UIBagFadeDown_Duration": 0.3,
  "_UIBagItemClock_ShowHideTime": 0.3, "_RewardItemsMoveSpeed": 50, "_townBuildCountToBlockQuest": 3,
  "questCountAfterCollectionTutorial": 5, "questCountBetweenRateUsPanelShow": 10,
  "_energyPanelShownCountToShowStarterPack": 1, "_noEnergyHardCurrencyRefills": [], "_timeToNextInterstitialAd": 60,
  "_timeToLoadInterstitialAdBeforeShow": 30, "_giveClickToFirstInterstitialAdShow": 5, "_worldsMusics": [],
  "_maxRewardedPerDay": 0, "_pinChangeBlockTime": 2, "_tutorialTypeToEnableCooldownTutorial": "Merging",
  "_buyButtonClickedSound": "Wszytkie_przyciski",
  "_startEventDate": {"_day": 0, "_month": 0, "_year": 0}, "_endEventDate": {"_day": 0, "_month": 0, "_year": 0},
  "_treasureBagMaxPoints": []
})");

// Every value away from its default, references included.
const json kEverything = json::parse(R"({
  "_showAds": false, "_showInterstitialAds": false, "_testAds": true, "_showTutorial": false,
  "ShowEventAtStart": false, "_WorldGridDimension": {"x": 6, "y": 9}, "_BackpackGridDimension": {"x": 4, "y": 7},
  "_Items_MovingLerpSpeed": 0.25, "_MinTimeToRandomAnimation": 8, "_MaxTimeToRandomAnimation": 21,
  "_Idle2Propability": 33, "_SleepingPropability": 12, "_levelUpDelay": 2.5, "_DuplicateItem_TimeBeforeDissappear": 90,
  "_Items_MovingBackLerpSpeed": 0.75, "_Items_GeneratorMoveTime": 0.6,
  "_Items_GeneratorScaleUpOnMoveEnd": {"tweenTime": 0.25, "tweenEase": "OutBack", "delay": 0.1, "scaleAmount": 1.2},
  "_Items_MovingBackEase": "OutQuad", "_Items_TwoMergableShake_TimeOfUserIdle": 7, "_Items_TwoMergableShakeDuration": 0.4,
  "_Items_TwoMergableShakeOffset": {"x": 3, "y": 1, "z": 2}, "_Items_TwoMergableShake_LeftRight": 12,
  "_Items_TwoMergableShakeEase": "InOutSine", "_Items_TwoMergableShakeDelayBetweenLoops": 0.9,
  "_Items_CrownOnFullyMerged_ShowDuration": 0.11, "_Items_TickReadyToPick_ShowDuration": 0.12,
  "_Items_Selected_FadeDuration": 0.13, "_Items_Selected_ScaleDuration": 0.14, "_Items_Selected_BounceDuration": 0.15,
  "_Items_Selected_BounceOffset": 0.16, "_Items_Selected_BounceEase": "OutBounce", "_Items_SameAsSelected_FadeDuration": 0.17,
  "_Items_Duplicate_ShowDuration": 0.18, "_WhimSpeechBubble_ShowDuration": 0.19, "_WhimSpeachItemFadeDuration": 0.21,
  "_WhimSpeachItemShowDelayDuration": 0.22, "_WhimSpeachItemShowDuration": 0.23, "_Energy_Max": 80,
  "_energy_RefreshTime": {"_hours": 1, "_minutes": 2, "_seconds": 3}, "_EnergyCountOnRefresh": 2,
  "_BackToGameNotificationTimes": [60, 240], "_extraItemDropChance": 7.5,
  "_extraItemDrops": [{"_dropChance": 40, "_item": "coin"}, {"_dropChance": 15, "_item": "gem"}],
  "_HardCurrency_StartCount": 25, "_SoftCurrency_StartCount": 60, "_DuplicateItem_TimeInSecondsToTake": 45,
  "_DuplicateItem_MoneyWhenNotTaken": 3, "_MovingText_OffsetToMoveY": 70, "_MovingText_Speed": 80,
  "_MovingText_DelayBeforeFade": 0.6, "_MovingText_FadeDuration": 1.5, "_UIMovingCurrency_Speed": 0.35,
  "_UIMovingCurrency_DelayBetweenEach": 0.05, "_UIBagFadeDown_Value": 0.4, "_UIBagFadeDown_Duration": 0.45,
  "_UIBagItemClock_ShowHideTime": 0.55, "_RewardItemsMoveSpeed": 900, "_townBuildCountToBlockQuest": 4,
  "questCountAfterCollectionTutorial": 6, "questCountBetweenRateUsPanelShow": 14,
  "_energyPanelShownCountToShowStarterPack": 2,
  "_noEnergyHardCurrencyRefills": [{"minNoEnergyPanelShows": 3, "item": "refill"}], "_timeToNextInterstitialAd": 120,
  "_timeToLoadInterstitialAdBeforeShow": 20, "_giveClickToFirstInterstitialAdShow": 9,
  "_worldsMusics": [{"World": "W1", "AudioType": "Muzyka_house"}, {"World": "W2", "AudioType": "music_winter"}],
  "_maxRewardedPerDay": 12, "_pinChangeBlockTime": 1.5, "_tutorialTypeToEnableCooldownTutorial": "BagColdown",
  "_buyButtonClickedSound": "Sklep_przycisk_kupowania",
  "_startEventDate": {"_day": 20, "_month": 10, "_year": 2026}, "_endEventDate": {"_day": 3, "_month": 11, "_year": 2026},
  "_treasureBagMaxPoints": [30, 60, 100]
})");

// Supplies the records that kEverything refers to by ID: the items coin and gem, the shop item
// refill and the worlds W1 and W2. Renaming one here means changing the reference there too.
void WriteReferencedContent(ContentFolder& c) {
  c.Write("items.json", {{"kind", "ItemContainer"}, {"ID", "Items"}, {"Items", {{{"ID", "coin"}}, {{"ID", "gem"}}}}});
  // This file is a bare list of records, each with its own kind, unlike the two containers with an
  // Items list. The record's ID and its itemId differ, so a test can tell which of them an
  // accessor returns.
  c.Write("shop.json", json::array({{{"kind", "ShopItem"}, {"ID", "refill"}, {"itemId", "energy_refill"}}}));
  c.Write("worlds.json",
          {{"kind", "WorldsContainer"}, {"ID", "Worlds"}, {"Items", {{{"ID", "W1"}}, {{"ID", "W2"}}}}});
}

// Takes the values by copy so that kind and ID can be added without touching the shared constants.
// The returned reference points into the database held by keep, so it is valid only as long as
// keep is neither reset nor loaded again.
const DataContainer& LoadTuning(ContentFolder& c, json values, std::unique_ptr<Database>& keep) {
  values["kind"] = "DataContainer";
  values["ID"] = "Tuning";
  c.Write("tuning.json", values);
  // Content that the values refer to must be in the folder by now. A failed load throws here,
  // before the lookup below is dereferenced.
  keep = c.Load();
  return *keep->Find<DataContainer>("Tuning");
}

}  // namespace

TEST(DataContainer, TheTableCoversSeventyThreeDistinctValues) {
  std::set<std::string> keys;
  for (const auto& v : dbtest::TuningValues()) keys.insert(v.key);
  // The set folds repeated keys: if one of 73 rows repeated another row's key, only 72 would be
  // left.
  EXPECT_EQ(keys.size(), 73u);
  // A new tuning value has to be added to the table and to both JSON sets, and the three counts
  // raised together. Equal sizes do not prove equal keys; a key missing from either set makes its
  // at() call throw in the tests below.
  EXPECT_EQ(kDefaults.size(), 73u);
  EXPECT_EQ(kEverything.size(), 73u);
}

TEST(DataContainer, ValuesLeftOutKeepTheirBuiltInDefaults) {
  ContentFolder c;
  std::unique_ptr<Database> db;
  // Only one value is written, and 35 differs from the default of 20, so the record is known to
  // have been read while the other values were left out. No referenced content is needed, because
  // the reference lists are empty by default.
  const DataContainer& d = LoadTuning(c, {{"_Energy_Max", 35}}, db);
  EXPECT_EQ(d.Energy_Max(), 35);
  for (const auto& v : dbtest::TuningValues()) {
    // Skipped because the file sets it to 35, while kDefaults still holds 20.
    if (v.key == "_Energy_Max") continue;
    EXPECT_TRUE(dbtest::SameJson(v.read(d), kDefaults.at(v.key)))
        << v.key << ": " << v.read(d).dump() << " instead of " << kDefaults.at(v.key).dump();
  }
  // The ones the game leans on most, spelt out.
  EXPECT_EQ(d.SoftCurrency_StartCount(), 10);
  // Read through the accessor itself, so these amounts are checked without relying on the table's
  // read functions.
  EXPECT_EQ(d.HardCurrency_StartCount(), 100);
  EXPECT_FLOAT_EQ(d.DuplicateItem_TimeBeforeDissappear(), 150);
  EXPECT_FLOAT_EQ(d.extraItemDropChance(), 10);
  // A record made without any loading has the default too, so it comes from the class and not from
  // the loader.
  EXPECT_EQ(DataContainer().Energy_Max(), 20);
}

TEST(DataContainer, EveryValueIsReadFromItsOwnKey) {
  ContentFolder c;
  // Must come before LoadTuning, which loads the folder as soon as the tuning file is written.
  WriteReferencedContent(c);
  std::unique_ptr<Database> db;
  const DataContainer& d = LoadTuning(c, kEverything, db);
  // A key that was ignored would leave its default and fail here. Neighbouring durations are given
  // different values, such as 0.11, 0.12 and 0.13, so two keys read into each other's place are
  // noticed as well.
  for (const auto& v : dbtest::TuningValues())
    EXPECT_TRUE(dbtest::SameJson(v.read(d), kEverything.at(v.key)))
        << v.key << ": " << v.read(d).dump() << " instead of " << kEverything.at(v.key).dump();
  // Comparing pointers shows that the reference leads to the very item the database holds, not to
  // a copy with the same ID.
  EXPECT_EQ(d.extraItemDrops().at(1).Item(), db->Find<Item>("gem"));
  // The tuning names the shop item by its ID, "refill"; reaching "energy_refill" shows that the
  // reference was followed to the record.
  EXPECT_EQ(d.noEnergyHardCurrencyRefills().at(0).item->itemID(), "energy_refill");
  // 1 hour, 2 minutes and 3 seconds: 3600 + 120 + 3 = 3723.
  EXPECT_EQ(d.Energy_RefreshTime().TimeInSeconds(), 3723);
  // The file keeps day, month and year as the separate numbers 20, 10 and 2026; the accessor joins
  // them into one calendar date, with month 10 as October.
  EXPECT_EQ(d.startEventDate(), std::chrono::year{2026} / std::chrono::October / 20);
}
