#pragma once
// NoEnergy: the out-of-energy popup. It offers two refills bought through the shop: one for hard
// currency, whose item grows with the refills the player has bought, and a fixed second one (a
// rewarded ad). Each time it opens it reports the depleted energy and counts itself; that count
// also decides when the starter pack is offered instead (see UI::UIController::OnNoEnergy).
#include <vector>

#include "core/database/content/NoEnergyHardCurrencyRefill.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "shop/offers/UI_ShopItemNoEnergy.h"

class ShopItem;

class NoEnergy : public engine::Component {
 public:
  engine::ActionList ShowEvents;
  engine::ActionList HideEvents;
  const ShopItem* secondItem = nullptr;
  engine::Ref<UI_ShopItemNoEnergy> firstBuyShopItem;
  engine::Ref<UI_ShopItemNoEnergy> secondBuyShopItem;

  // Sets both refills up, shows the popup, reports the event and counts it in the player file.
  void Start() override;
  void Hide();
  void Close();

  // The item of the last row whose threshold the refills bought so far reach, in the list's own
  // order; none when no row does.
  static const ShopItem* GetHardCurrencyItem(const std::vector<NoEnergyHardCurrencyRefill>& rows, int refillsBought);

 private:
  static void SetupCard(UI_ShopItemNoEnergy* card, const ShopItem* item);
};
