#pragma once
// UI_ShopItemOnBuy: a buy button outside the shop's window (a popup's refill, a mini-game's
// start). It buys its item through the shop controller and, once the purchase of its own item is
// announced, plays the buy sound and runs its onBuy list. Unlike the shop's cards it neither
// rebuilds a shop window nor plays the purchase particles.
#include <string>

#include "engine/core/Event.h"
#include "shop/ui/UI_ShopItem.h"

class UI_ShopItemOnBuy : public UI_ShopItem {
 public:
  // Run after this button's item was bought.
  engine::ActionList onBuy;

  // Binds and draws the button; the amount reads "+" and the item's amount.
  void Setup(const ShopItem* item) override;
  void OnButtonPressed() override;
  void OnDestroy() override;

  // A purchase is pending: pressed, not yet announced.
  bool waitingForPurchase() const { return token_ != 0; }

 private:
  void OnShopItemBought(const std::string& shopItemId);
  engine::EventToken token_ = 0;
};
