#pragma once
// WheelOfFortune::WheelOfFortuneData: the wheel of fortune's settings - the rare and basic
// rewards its segments are drawn from and how many of each it holds, how long a content stays
// before it is replaced, how a spin turns, and the four shop items its buttons buy.
#include <vector>

#include "core/database/ContentRecords.h"
#include "core/database/DataAsset.h"
#include "core/database/Ease.h"
#include "core/database/content/ShopItem.h"
#include "core/database/content/WheelOfFortuneReward.h"
#include "core/time/TimeData.h"

namespace WheelOfFortune {

class WheelOfFortuneData : public DataAsset {
 public:
  LF_DATA_ASSET_KIND(WheelOfFortuneData)

  static constexpr int MaxRewardCount = 8;

  std::vector<const WheelOfFortuneReward*> BasicRewardList;
  std::vector<const WheelOfFortuneReward*> RareRewardList;
  int RareCount = 2;
  int BasicCount = 6;
  TimeData AutoRefreshCooldown;
  float MinSpinTime = 1;
  float MaxSpinTime = 2;
  Ease SpinEase = Ease::OutCubic;
  int MinNoSpins = 0;
  int MaxNoSpins = 0;
  const ShopItem* RefreshShopItem = nullptr;
  const ShopItem* SpinCurrencyShopItem = nullptr;
  const ShopItem* SpinAdShopItem = nullptr;
  const ShopItem* SpinFreeShopItem = nullptr;

  // Editing aids that keep the two counts summing to eight.
  void OnRareCountChange() { BasicCount = MaxRewardCount - RareCount; }
  void OnBasicCountChange() { RareCount = MaxRewardCount - BasicCount; }

  void Read(const AssetReader& in) override {
    in.Read("BasicRewardList", BasicRewardList);
    in.Read("RareRewardList", RareRewardList);
    in.Read("RareCount", RareCount);
    in.Read("BasicCount", BasicCount);
    in.Read("AutoRefreshCooldown", AutoRefreshCooldown);
    in.Read("MinSpinTime", MinSpinTime);
    in.Read("MaxSpinTime", MaxSpinTime);
    in.Read("SpinEase", SpinEase);
    in.Read("MinNoSpins", MinNoSpins);
    in.Read("MaxNoSpins", MaxNoSpins);
    in.Read("RefreshShopItem", RefreshShopItem);
    in.Read("SpinCurrencyShopItem", SpinCurrencyShopItem);
    in.Read("SpinAdShopItem", SpinAdShopItem);
    in.Read("SpinFreeShopItem", SpinFreeShopItem);
  }
};

}  // namespace WheelOfFortune
