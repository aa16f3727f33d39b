#pragma once
// UI_ShopItemNoEnergy: one energy refill of the out-of-energy popup. It buys its item through the
// shop controller and, once the purchase of its own item is announced, plays the buy sound and
// runs its onBuy list (the refill's sparks and count, then the popup's hide). Unlike the shop's
// cards it neither rebuilds a shop window nor plays the purchase particles.
#include "engine/core/Event.h"
#include "shop/ui/UI_ShopItem.h"

class UI_ShopItemNoEnergy : public UI_ShopItem {
 public:
  // Run after this card's item was bought.
  engine::ActionList onBuy;

  // Binds and draws the card; the amount reads "+" and the energy it refills.
  void Setup(const ShopItem* item) override;
  void OnButtonPressed() override;
  void OnDestroy() override;

  // The actions onBuy may call: the energy sparks at the buy button and the analytics event of
  // the refill's kind; a refill for hard currency is also counted in the player file, at once.
  void OnHardCurrencyRefillEnergy();
  void OnAdRefillEnergy();

  // A purchase is pending: pressed, not yet announced.
  bool waitingForPurchase() const { return token_ != 0; }

 private:
  void OnShopItemBought(const std::string& shopItemId);
  void ShowEnergyParticle();
  engine::EventToken token_ = 0;
};
