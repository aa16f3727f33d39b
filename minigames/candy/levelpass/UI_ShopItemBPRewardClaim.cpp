/*
 * Starts a shop purchase for a completed level not yet bought, leaving the purchase watch a
 * callback that reports it.
 */
#include "minigames/candy/levelpass/UI_ShopItemBPRewardClaim.h"

#include "core/database/content/ShopItem.h"
#include "shop/ShopController.h"

namespace Game::MiniGame::Halloween::BattlePass {

bool UI_ShopItemBPRewardClaim::canBuy() {
  if (!levelCompleted || IsRewardedBought()) return false;
  auto* shop = ShopController::Instance();
  return shop && shop->CanBuyItem(shopItem, 0);
}

void UI_ShopItemBPRewardClaim::OnButtonPressed() {
  if (!canBuy()) return;
  // canBuy() already returned false without a shop, so this pointer is not null.
  auto* shop = ShopController::Instance();
  shop->purchaseWatch().TakeOver(shopItem->itemID(), PurchaseEffect());
  shop->BuyShopItem(shopItem, 0);
  SetupButton();
}

std::function<void()> UI_ShopItemBPRewardClaim::PurchaseEffect() {
  // The callback can outlive the button; then only the sound plays.
  engine::Ref<UI_ShopItemBPRewardClaim> self = this;
  return [self] {
    PlayBuySound();
    if (self) self->onBuy.Invoke();
  };
}

}  // namespace Game::MiniGame::Halloween::BattlePass
