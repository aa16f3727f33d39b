/*
 * Lists named readers, each turning one DataContainer value into JSON, together with a tolerant
 * comparison for two JSON values. A caller walks the list from TuningValues(), runs a row's read
 * on a record and compares the result with another JSON value through SameJson. Plain values
 * convert directly, while vectors, times, dates, tweens and lists of records go through the small
 * helpers, whose object keys have to match the text they are compared with. Nothing here changes
 * the record, and the one piece of state is the list itself, built on first use.
 */
#include "tests/core/database/TuningValues.h"

#include <cmath>

#include "core/database/content/Item.h"
#include "core/database/content/World.h"

namespace dbtest {
namespace {
using json = nlohmann::ordered_json;

// The braces hold pairs that start with a string, which nlohmann::json turns into an object rather
// than an array: x 5 and y 7 give {"x":5,"y":7}.
json Vec2(const Vector2Int& v) { return {{"x", v.x}, {"y", v.y}}; }
json Vec3(const engine::Vec3& v) { return {{"x", v.x}, {"y", v.y}, {"z", v.z}}; }
// The ease is written by its enum name, not its number, so reordering the enum leaves the JSON
// unchanged while renaming an entry changes it.
json Tween(const TweenSettingsScale& t) {
  return {{"tweenTime", t.tweenTime}, {"tweenEase", EnumName(t.tweenEase)}, {"delay", t.delay}, {"scaleAmount", t.scaleAmount}};
}
// The three parts are copied as stored, with no carrying between them: 90 minutes stays 90 under
// "_minutes" and does not become an hour and a half.
json Time(const TimeData& t) { return {{"_hours", t._hours}, {"_minutes", t._minutes}, {"_seconds", t._seconds}}; }
// An asset is written as its ID alone, so a comparison sees which asset is referenced and not what
// it contains. A null pointer becomes JSON null. Both branches are spelled as json because the
// conditional operator needs a common type.
json Id(const DataAsset* a) { return a ? json(a->ID) : json(nullptr); }
// Starting from json::array() matters for an empty list: it gives [], whereas a default json would
// be null and SameJson would refuse it against [] because the types differ.
json Drops(const std::vector<ExtraItemDrop>& list) {
  json out = json::array();
  // The list's order is kept, and SameJson compares arrays by position. A drop without an item
  // still gets an entry, with "_item" null.
  for (const auto& d : list) out.push_back({{"_dropChance", d.dropChance()}, {"_item", Id(d.Item())}});
  return out;
}
// Same shape as Drops, but the keys carry no leading underscore; SameJson looks keys up by exact
// spelling, so the difference has to stay.
json Refills(const std::vector<NoEnergyHardCurrencyRefill>& list) {
  json out = json::array();
  for (const auto& r : list) out.push_back({{"minNoEnergyPanelShows", r.minNoEnergyPanelShows}, {"item", Id(r.item)}});
  return out;
}
// The world is reduced to its ID and the audio type to its enum name, so neither depends on
// pointers or enum numbers.
json Musics(const std::vector<WorldAudioData>& list) {
  json out = json::array();
  for (const auto& m : list) out.push_back({{"World", Id(m.World)}, {"AudioType", EnumName(m.AudioType)}});
  return out;
}
// The chrono day, month and year types convert to numbers only explicitly, hence the casts. Months
// count from 1, so March is written as 3.
json Date(std::chrono::year_month_day d) {
  return {{"_day", static_cast<unsigned>(d.day())}, {"_month", static_cast<unsigned>(d.month())}, {"_year", static_cast<int>(d.year())}};
}
}  // namespace

// The list is a function-local static: it is built on the first call, and the returned reference
// stays valid until the program's static objects are destroyed. That also avoids depending on the
// order in which other files' globals are initialized.
const std::vector<TuningValue>& TuningValues() {
  // Keys are written out by hand because they can't be derived from the accessors: "_levelUpDelay"
  // is read by LevelUpDelay() and "_treasureBagMaxPoints" by treasureBagmaxPoints(). Changing the
  // spelling of a key changes which JSON entry it matches. A new value needs its own row, or a
  // walk over this list passes it by. Values are wrapped as json(x) with parentheses, since
  // json{x} can build a one-element array instead.
  static const std::vector<TuningValue> values = {
      {"_showAds", [](const DataContainer& d) { return json(d.showAds()); }},
      {"_showInterstitialAds", [](const DataContainer& d) { return json(d.showInterstitialAds()); }},
      {"_testAds", [](const DataContainer& d) { return json(d.testAds()); }},
      {"_showTutorial", [](const DataContainer& d) { return json(d.showTutorial()); }},
      {"ShowEventAtStart", [](const DataContainer& d) { return json(d.ShowEventAtStart()); }},
      {"_WorldGridDimension", [](const DataContainer& d) { return Vec2(d.WorldGridDimension()); }},
      {"_BackpackGridDimension", [](const DataContainer& d) { return Vec2(d.BackpackGridDimension()); }},
      {"_Items_MovingLerpSpeed", [](const DataContainer& d) { return json(d.Items_MovingLerpSpeed()); }},
      {"_MinTimeToRandomAnimation", [](const DataContainer& d) { return json(d.MinTimeToRandomAnimation()); }},
      {"_MaxTimeToRandomAnimation", [](const DataContainer& d) { return json(d.MaxTimeToRandomAnimation()); }},
      {"_Idle2Propability", [](const DataContainer& d) { return json(d.Idle2Propability()); }},
      {"_SleepingPropability", [](const DataContainer& d) { return json(d.SleepingPropability()); }},
      {"_levelUpDelay", [](const DataContainer& d) { return json(d.LevelUpDelay()); }},
      {"_DuplicateItem_TimeBeforeDissappear", [](const DataContainer& d) { return json(d.DuplicateItem_TimeBeforeDissappear()); }},
      {"_Items_MovingBackLerpSpeed", [](const DataContainer& d) { return json(d.Items_MovingBackLerpSpeed()); }},
      {"_Items_GeneratorMoveTime", [](const DataContainer& d) { return json(d.Items_GeneratorMoveTime()); }},
      {"_Items_GeneratorScaleUpOnMoveEnd", [](const DataContainer& d) { return Tween(d.Items_GeneratorScaleUpOnMoveEnd()); }},
      {"_Items_MovingBackEase", [](const DataContainer& d) { return json(EnumName(d.Items_MovingBackEase())); }},
      {"_Items_TwoMergableShake_TimeOfUserIdle", [](const DataContainer& d) { return json(d.Items_TwoMergableShake_TimeOfUserIdle()); }},
      {"_Items_TwoMergableShakeDuration", [](const DataContainer& d) { return json(d.Items_TwoMergableShakeDuration()); }},
      {"_Items_TwoMergableShakeOffset", [](const DataContainer& d) { return Vec3(d.Items_TwoMergableShakeOffset()); }},
      {"_Items_TwoMergableShake_LeftRight", [](const DataContainer& d) { return json(d.Items_TwoMergableShake_LeftRight()); }},
      {"_Items_TwoMergableShakeEase", [](const DataContainer& d) { return json(EnumName(d.Items_TwoMergableShakeEase())); }},
      {"_Items_TwoMergableShakeDelayBetweenLoops", [](const DataContainer& d) { return json(d.Items_TwoMergableShakeDelayBetweenLoops()); }},
      {"_Items_CrownOnFullyMerged_ShowDuration", [](const DataContainer& d) { return json(d.Items_CrownOnFullyMerged_ShowDuration()); }},
      {"_Items_TickReadyToPick_ShowDuration", [](const DataContainer& d) { return json(d.Items_TickReadyToPick_ShowDuration()); }},
      {"_Items_Selected_FadeDuration", [](const DataContainer& d) { return json(d.Items_Selected_FadeDuration()); }},
      {"_Items_Selected_ScaleDuration", [](const DataContainer& d) { return json(d.Items_Selected_ScaleDuration()); }},
      {"_Items_Selected_BounceDuration", [](const DataContainer& d) { return json(d.Items_Selected_BounceDuration()); }},
      {"_Items_Selected_BounceOffset", [](const DataContainer& d) { return json(d.Items_Selected_BounceOffset()); }},
      {"_Items_Selected_BounceEase", [](const DataContainer& d) { return json(EnumName(d.Items_Selected_BounceEase())); }},
      {"_Items_SameAsSelected_FadeDuration", [](const DataContainer& d) { return json(d.Items_SameAsSelected_FadeDuration()); }},
      {"_Items_Duplicate_ShowDuration", [](const DataContainer& d) { return json(d.Items_Duplicate_ShowDuration()); }},
      {"_WhimSpeechBubble_ShowDuration", [](const DataContainer& d) { return json(d.WhimSpeechBubble_ShowDuration()); }},
      {"_WhimSpeachItemFadeDuration", [](const DataContainer& d) { return json(d.WhimSpeechItemFadeDuration()); }},
      {"_WhimSpeachItemShowDelayDuration", [](const DataContainer& d) { return json(d.WhimSpeachItemShowDelayDuration()); }},
      {"_WhimSpeachItemShowDuration", [](const DataContainer& d) { return json(d.WhimSpeachItemShowDuration()); }},
      {"_Energy_Max", [](const DataContainer& d) { return json(d.Energy_Max()); }},
      {"_energy_RefreshTime", [](const DataContainer& d) { return Time(d.Energy_RefreshTime()); }},
      {"_EnergyCountOnRefresh", [](const DataContainer& d) { return json(d.EnergyCountOnRefresh()); }},
      {"_BackToGameNotificationTimes", [](const DataContainer& d) { return json(d.BackToGameNotificationTimes()); }},
      {"_extraItemDropChance", [](const DataContainer& d) { return json(d.extraItemDropChance()); }},
      {"_extraItemDrops", [](const DataContainer& d) { return Drops(d.extraItemDrops()); }},
      {"_HardCurrency_StartCount", [](const DataContainer& d) { return json(d.HardCurrency_StartCount()); }},
      {"_SoftCurrency_StartCount", [](const DataContainer& d) { return json(d.SoftCurrency_StartCount()); }},
      {"_DuplicateItem_TimeInSecondsToTake", [](const DataContainer& d) { return json(d.DuplicateItem_TimeInSecondsToTake()); }},
      {"_DuplicateItem_MoneyWhenNotTaken", [](const DataContainer& d) { return json(d.DuplicateItem_MoneyWhenNotTaken()); }},
      {"_MovingText_OffsetToMoveY", [](const DataContainer& d) { return json(d.MovingText_OffsetToMoveY()); }},
      {"_MovingText_Speed", [](const DataContainer& d) { return json(d.MovingText_Speed()); }},
      {"_MovingText_DelayBeforeFade", [](const DataContainer& d) { return json(d.MovingText_DelayBeforeFade()); }},
      {"_MovingText_FadeDuration", [](const DataContainer& d) { return json(d.MovingText_FadeDuration()); }},
      {"_UIMovingCurrency_Speed", [](const DataContainer& d) { return json(d.UIMovingCurrency_Speed()); }},
      {"_UIMovingCurrency_DelayBetweenEach", [](const DataContainer& d) { return json(d.UIMovingCurrency_DelayBetweenEach()); }},
      {"_UIBagFadeDown_Value", [](const DataContainer& d) { return json(d.UIBagFadeDown_Value()); }},
      {"_UIBagFadeDown_Duration", [](const DataContainer& d) { return json(d.UIBagFadeDown_Duration()); }},
      {"_UIBagItemClock_ShowHideTime", [](const DataContainer& d) { return json(d.UIBagItemClock_ShowHideTime()); }},
      {"_RewardItemsMoveSpeed", [](const DataContainer& d) { return json(d.RewardItemsMoveSpeed()); }},
      {"_townBuildCountToBlockQuest", [](const DataContainer& d) { return json(d.townBuildCountToBlockQuest()); }},
      {"questCountAfterCollectionTutorial", [](const DataContainer& d) { return json(d.questCountAfterCollectionTutorial); }},
      {"questCountBetweenRateUsPanelShow", [](const DataContainer& d) { return json(d.questCountBetweenRateUsPanelShow); }},
      {"_energyPanelShownCountToShowStarterPack", [](const DataContainer& d) { return json(d.energyPanelShownCountToShowStarterPack()); }},
      {"_noEnergyHardCurrencyRefills", [](const DataContainer& d) { return Refills(d.noEnergyHardCurrencyRefills()); }},
      {"_timeToNextInterstitialAd", [](const DataContainer& d) { return json(d.timeToNextInterstitialAd()); }},
      {"_timeToLoadInterstitialAdBeforeShow", [](const DataContainer& d) { return json(d.timeToLoadInterstitialAdBeforeShow()); }},
      {"_giveClickToFirstInterstitialAdShow", [](const DataContainer& d) { return json(d.giveClickToFirstInterstitialAdShow()); }},
      {"_worldsMusics", [](const DataContainer& d) { return Musics(d.worldsMusics()); }},
      {"_maxRewardedPerDay", [](const DataContainer& d) { return json(d.maxRewardedPerDay()); }},
      {"_pinChangeBlockTime", [](const DataContainer& d) { return json(d.pinChangeBlockTime()); }},
      {"_tutorialTypeToEnableCooldownTutorial", [](const DataContainer& d) { return json(EnumName(d.tutorialTypeToEnableCooldownTutorial())); }},
      {"_buyButtonClickedSound", [](const DataContainer& d) { return json(EnumName(d.buyButtonClickedSound())); }},
      {"_startEventDate", [](const DataContainer& d) { return Date(d.startEventDate()); }},
      {"_endEventDate", [](const DataContainer& d) { return Date(d.endEventDate()); }},
      {"_treasureBagMaxPoints", [](const DataContainer& d) { return json(d.treasureBagmaxPoints()); }},
  };
  return values;
}

// Walks both values together and stops at the first difference. The order of the checks matters:
// numbers come first, then type and size, then the contents.
bool SameJson(const json& a, const json& b) {
  // Numbers are compared before types because 3 and 3.0 have different JSON types yet should
  // match. The tolerance is absolute: 0.1 stored as a float reads back as about 0.1000000015 and
  // passes against 0.1, while 2 against 2.00002 fails.
  if (a.is_number() && b.is_number()) return std::fabs(a.get<double>() - b.get<double>()) < 1e-5;
  // Equal sizes let the object loop check in one direction only, and keep b[i] within range in the
  // array loop. A number against a string ends here too.
  if (a.type() != b.type() || a.size() != b.size()) return false;
  if (a.is_object()) {
    // Keys are found by name, so their order doesn't matter even though ordered_json keeps it.
    // contains() comes before at(), which would throw on a missing key. With equal sizes and
    // unique keys, finding each key of a in b also rules out extra keys in b.
    for (auto it = a.begin(); it != a.end(); ++it)
      if (!b.contains(it.key()) || !SameJson(it.value(), b.at(it.key()))) return false;
    return true;
  }
  if (a.is_array()) {
    // Elements are paired by position, so [1,2] and [2,1] differ.
    for (std::size_t i = 0; i < a.size(); ++i)
      if (!SameJson(a[i], b[i])) return false;
    return true;
  }
  // Numbers, objects and arrays have returned by now; what is left, such as strings, booleans and
  // null, has to match exactly.
  return a == b;
}

}  // namespace dbtest
