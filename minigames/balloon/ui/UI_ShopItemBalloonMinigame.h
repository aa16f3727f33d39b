#pragma once
// Game::MiniGame::Balloon::UI_ShopItemBalloonMinigame: a buy button of the balloon game's popups
// (free, for gems, or for a rewarded ad). It buys its item through the shop controller and, once
// the purchase of its own item is announced, plays the buy sound and runs onBuy (which starts or
// restarts the game and hides the popup). Unlike the shop's cards it neither plays the purchase
// particles nor rebuilds a shop window.
#include <string>

#include "engine/core/Event.h"
#include "shop/ui/UI_ShopItem.h"

namespace Game::MiniGame::Balloon {

class UI_ShopItemBalloonMinigame : public UI_ShopItem {
 public:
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

}  // namespace Game::MiniGame::Balloon
