#pragma once
// UI_ShopItemDailyDeal: a card of the daily deal. A rewarded-ad item of the deal can be taken once
// per deal; an item priced in currency can be bought again and again.
#include "shop/ui/UI_ShopItem.h"

class UI_ShopItemDailyDeal : public UI_ShopItem {
 public:
  bool IsRewardedBought() override;
  void OnButtonPressed() override;

 protected:
  std::function<void()> PurchaseEffect() override;
};
