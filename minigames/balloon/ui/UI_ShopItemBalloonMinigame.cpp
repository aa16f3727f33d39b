/*
 * Fills a buy button from its shop item and turns the shop's global purchase event into this
 * button's own onBuy. A press starts listening and then asks the shop to buy; the matching
 * purchase, or the button's destruction, ends the listening.
 */
#include "minigames/balloon/ui/UI_ShopItemBalloonMinigame.h"

#include "core/ShopActions.h"
#include "core/database/content/ShopItem.h"
#include "shop/ShopController.h"

namespace Game::MiniGame::Balloon {

void UI_ShopItemBalloonMinigame::Setup(const ShopItem* item) {
  shopItem = item;
  if (!shopItem) return;
  SetupIcons();
  if (amountTextMesh) amountTextMesh->SetTextAndOutline("+" + std::to_string(shopItem->GetItemAmount()));
  SetupPromos();
  SetupButton();
}

void UI_ShopItemBalloonMinigame::OnButtonPressed() {
  if (!canBuy()) return;
  auto* shop = ShopController::Instance();
  if (!shop || !shopItem) return;
  // One listener however often the button is pressed while an ad is on its way, so a purchase
  // runs onBuy once.
  if (token_ == 0)
    token_ = ShopActions::OnShopItemBought.Add(this, [this](std::string id) { OnShopItemBought(id); });
  // The listener must be in place by now, or a purchase completed inside this call would be
  // missed.
  shop->BuyShopItem(shopItem, 0);
}

// The event carries an item id, and a purchase of another item leaves the listener waiting.
void UI_ShopItemBalloonMinigame::OnShopItemBought(const std::string& shopItemId) {
  if (!shopItem || shopItemId != shopItem->itemID()) return;
  // Dropped before onBuy runs, so the next press listens afresh.
  ShopActions::OnShopItemBought.Remove(token_);
  token_ = 0;
  PlayBuySound();
  onBuy.Invoke();
}

void UI_ShopItemBalloonMinigame::OnDestroy() {
  if (token_ != 0) ShopActions::OnShopItemBought.Remove(token_);
  token_ = 0;
  UI_ShopItem::OnDestroy();
}

}  // namespace Game::MiniGame::Balloon
