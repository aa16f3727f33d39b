#include "shop/ui/UI_ShopItemOnBuy.h"

#include "core/ShopActions.h"
#include "core/database/content/ShopItem.h"
#include "shop/ShopController.h"

void UI_ShopItemOnBuy::Setup(const ShopItem* item) {
  shopItem = item;
  if (!shopItem) return;
  SetupIcons();
  if (amountTextMesh) amountTextMesh->SetTextAndOutline("+" + std::to_string(shopItem->GetItemAmount()));
  SetupPromos();
  SetupButton();
}

void UI_ShopItemOnBuy::OnButtonPressed() {
  if (!canBuy()) return;
  auto* shop = ShopController::Instance();
  if (!shop || !shopItem) return;
  // One listener however often the button is pressed while a rewarded ad is on its way, so one
  // purchase runs onBuy once.
  if (token_ == 0)
    token_ = ShopActions::OnShopItemBought.Add(this, [this](std::string id) { OnShopItemBought(id); });
  shop->BuyShopItem(shopItem, 0);
}

void UI_ShopItemOnBuy::OnShopItemBought(const std::string& shopItemId) {
  if (!shopItem || shopItemId != shopItem->itemID()) return;
  ShopActions::OnShopItemBought.Remove(token_);
  token_ = 0;
  PlayBuySound();
  onBuy.Invoke();
}

void UI_ShopItemOnBuy::OnDestroy() {
  // A button that goes with its popup while an ad plays is never reached by the late announcement.
  if (token_ != 0) ShopActions::OnShopItemBought.Remove(token_);
  token_ = 0;
  UI_ShopItem::OnDestroy();
}
