#pragma once
// UI_ShopItemFlashSale: a card of the flash sale. Each item sells a limited number of times per
// sale and shows how many are left, then its sold-out look; a rewarded-ad item can be taken once
// per sale.
#include <string>

#include "shop/ui/UI_ShopItem.h"

class UI_ShopItemFlashSale : public UI_ShopItem {
 public:
  std::string localizedAmountText;  // localisation key of the word after the number left

  int GetBuyCount();
  void Setup(const ShopItem* item) override;
  bool IsRewardedBought() override;
  void OnButtonPressed() override;
  // Opens the information popup of the item the card sells.
  void ShowItemInfo();

 protected:
  std::function<void()> PurchaseEffect() override;
};
