/*
 * On a press that canBuy() allows, registers the effect first and then starts the purchase, so the
 * effect is in place whenever the announcement comes.
 */
#include "minigames/candy/levelpass/UI_ShopItem_RV_Halloween_Hammer.h"

#include "core/database/content/ShopItem.h"
#include "shop/ShopController.h"

namespace Game::MiniGame::Halloween::BattlePass {

void UI_ShopItem_RV_Halloween_Hammer::OnButtonPressed() {
  if (!canBuy()) return;
  auto* shop = ShopController::Instance();
  shop->purchaseWatch().TakeOver(shopItem->itemID(), PurchaseEffect());
  shop->BuyShopItem(shopItem, 0);
  SetupButton();
}

std::function<void()> UI_ShopItem_RV_Halloween_Hammer::PurchaseEffect() {
  // Held as a Ref and tested when run, since the button may be gone by then.
  engine::Ref<UI_ShopItem_RV_Halloween_Hammer> self = this;
  return [self] {
    PlayBuySound();
    if (self) self->onBuy.Invoke();
  };
}

}  // namespace Game::MiniGame::Halloween::BattlePass
