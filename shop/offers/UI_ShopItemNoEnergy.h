#pragma once
// UI_ShopItemNoEnergy: one energy refill of the out-of-energy popup; its onBuy runs the refill's
// sparks and count, then the popup's hide.
#include "shop/ui/UI_ShopItemOnBuy.h"

class UI_ShopItemNoEnergy : public UI_ShopItemOnBuy {
 public:
  // The actions onBuy may call: the energy sparks at the buy button and the analytics event of
  // the refill's kind; a refill for hard currency is also counted in the player file, at once.
  void OnHardCurrencyRefillEnergy();
  void OnAdRefillEnergy();

 private:
  void ShowEnergyParticle();
};
