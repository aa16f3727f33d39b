#pragma once
// HalloweenMiniGameSettings: the candy-grid game's settings - the shop items behind its rewarded
// buttons, its sounds, the timings and eases of a freed candy's flight, its levels in play order,
// and the extra items the main board may drop while the candy event runs.
#include <vector>

#include "core/database/AudioType.h"
#include "core/database/DataAsset.h"
#include "core/database/Ease.h"
#include "core/database/content/ExtraItemDrop.h"
#include "core/database/content/HalloweenLevel.h"
#include "core/database/content/ShopItem.h"

class HalloweenMiniGameSettings : public DataAsset {
 public:
  LF_DATA_ASSET_KIND(HalloweenMiniGameSettings)

  const ShopItem* rewardedClaimShopItem = nullptr;  // behind every premium claim of the level pass
  const ShopItem* rewardedMoreHammers = nullptr;    // behind the one-hammer button
  AudioType halloweenBGM = AudioType::music_halloween;
  AudioType pumpkinDestroyAudioClip = AudioType::halloween_pumpkin_pop;
  AudioType candyFlyingAudioClip = AudioType::Wszytkie_przyciski;
  AudioType candyInSlotAudioClip = AudioType::Wszytkie_przyciski;
  AudioType basicRewardClaimedAudioClip = AudioType::Wszytkie_przyciski;
  AudioType premiumRewardClaimedAudioClip = AudioType::Wszytkie_przyciski;
  AudioType levelUpAudioClip = AudioType::Event_Level_Up;
  // The phases of a freed candy's flight, in seconds.
  float waitOnGridTime = 0.2f;
  float waitOverGridTime = 0.15f;
  float scaleAfterUncoveringTime = 0.65f;
  float flyOverPumpkinTime = 0.7f;
  float flyAbovePumpkin = 0.2f;
  float fallIntoPumpkinTime = 0.2f;
  // The flight's ten curves, as the tween engine's eases.
  Ease scaleAfterUncoveringCurve = Ease::OutBack;
  Ease moveAboveBasketCurveX = Ease::InOutQuad;
  Ease moveAboveBasketCurveX_Right = Ease::InOutQuad;
  Ease moveAboveBasketCurveY = Ease::OutQuad;
  Ease scaleAboveBasketCurve = Ease::InOutQuad;
  Ease moveToBasketMiddleCurveX = Ease::InOutQuad;
  Ease moveToBasketMiddleCurveY = Ease::InQuad;
  Ease moveToBasketSlotCurveX = Ease::InOutQuad;
  Ease moveToBasketSlotCurveY = Ease::InOutQuad;
  Ease rotateToBasketSlotCurve = Ease::OutQuad;
  std::vector<const HalloweenLevel*> normalLevels;   // in play order; at least one
  std::vector<const HalloweenLevel*> endlessLevels;  // not used by the game
  std::vector<ExtraItemDrop> addedExtraItemDrops;

  void Read(const AssetReader& in) override {
    in.Read("rewardedClaimShopItem", rewardedClaimShopItem);
    in.Read("rewardedMoreHammers", rewardedMoreHammers);
    in.Read("halloweenBGM", halloweenBGM);
    in.Read("pumpkinDestroyAudioClip", pumpkinDestroyAudioClip);
    in.Read("candyFlyingAudioClip", candyFlyingAudioClip);
    in.Read("candyInSlotAudioClip", candyInSlotAudioClip);
    in.Read("basicRewardClaimedAudioClip", basicRewardClaimedAudioClip);
    in.Read("premiumRewardClaimedAudioClip", premiumRewardClaimedAudioClip);
    in.Read("levelUpAudioClip", levelUpAudioClip);
    in.Read("waitOnGridTime", waitOnGridTime);
    in.Read("waitOverGridTime", waitOverGridTime);
    in.Read("scaleAfterUncoveringTime", scaleAfterUncoveringTime);
    in.Read("flyOverPumpkinTime", flyOverPumpkinTime);
    in.Read("flyAbovePumpkin", flyAbovePumpkin);
    in.Read("fallIntoPumpkinTime", fallIntoPumpkinTime);
    in.Read("scaleAfterUncoveringCurve", scaleAfterUncoveringCurve);
    in.Read("moveAboveBasketCurveX", moveAboveBasketCurveX);
    in.Read("moveAboveBasketCurveX_Right", moveAboveBasketCurveX_Right);
    in.Read("moveAboveBasketCurveY", moveAboveBasketCurveY);
    in.Read("scaleAboveBasketCurve", scaleAboveBasketCurve);
    in.Read("moveToBasketMiddleCurveX", moveToBasketMiddleCurveX);
    in.Read("moveToBasketMiddleCurveY", moveToBasketMiddleCurveY);
    in.Read("moveToBasketSlotCurveX", moveToBasketSlotCurveX);
    in.Read("moveToBasketSlotCurveY", moveToBasketSlotCurveY);
    in.Read("rotateToBasketSlotCurve", rotateToBasketSlotCurve);
    in.Read("normalLevels", normalLevels);
    in.Read("endlessLevels", endlessLevels);
    in.Read("addedExtraItemDrops", addedExtraItemDrops);
  }
};
