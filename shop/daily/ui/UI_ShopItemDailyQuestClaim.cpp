#include "shop/daily/ui/UI_ShopItemDailyQuestClaim.h"

#include "core/ShopActions.h"
#include "core/database/content/ShopItem.h"
#include "shop/ShopController.h"

namespace Quests::UI {

void UI_ShopItemDailyQuestClaim::OnButtonPressed() {
  if (!canBuy() || !shopItem) return;
  // One subscription at a time: a second press while the ad plays must not count the ad twice.
  if (!token_) {
    engine::Ref<UI_ShopItemDailyQuestClaim> self = this;
    token_ = ShopActions::OnShopItemBought.Add(this, [self](std::string id) {
      if (self) self->OnShopItemBought(std::move(id));
    });
  }
  if (auto* shop = ShopController::Instance()) shop->BuyShopItem(shopItem, 0);
  SetupButton();
}

void UI_ShopItemDailyQuestClaim::OnShopItemBought(std::string itemId) {
  if (!shopItem || itemId != shopItem->itemID()) return;
  ShopActions::OnShopItemBought.Remove(token_);
  token_ = 0;
  PlayBuySound();
  onBuy.Invoke();
}

void UI_ShopItemDailyQuestClaim::OnDestroy() {
  if (token_) ShopActions::OnShopItemBought.Remove(token_);
  token_ = 0;
  UI_ShopItem::OnDestroy();
}

}  // namespace Quests::UI
