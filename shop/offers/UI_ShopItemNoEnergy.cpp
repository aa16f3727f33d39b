#include "shop/offers/UI_ShopItemNoEnergy.h"

#include "core/ShopActions.h"
#include "core/database/content/ShopItem.h"
#include "core/save/UserPreferences.h"
#include "engine/core/GameObject.h"
#include "progression/currencies/CurrencyManager.h"
#include "shop/AnalyticsController.h"
#include "shop/ShopController.h"

void UI_ShopItemNoEnergy::Setup(const ShopItem* item) {
  shopItem = item;
  if (!shopItem) return;
  SetupIcons();
  if (amountTextMesh) amountTextMesh->SetTextAndOutline("+" + std::to_string(shopItem->GetItemAmount()));
  SetupPromos();
  SetupButton();
}

void UI_ShopItemNoEnergy::OnButtonPressed() {
  if (!canBuy()) return;
  auto* shop = ShopController::Instance();
  if (!shop || !shopItem) return;
  // One listener however often the button is pressed while a rewarded ad is on its way, so one
  // purchase runs onBuy once.
  if (token_ == 0)
    token_ = ShopActions::OnShopItemBought.Add(this, [this](std::string id) { OnShopItemBought(id); });
  shop->BuyShopItem(shopItem, 0);
}

void UI_ShopItemNoEnergy::OnShopItemBought(const std::string& shopItemId) {
  if (!shopItem || shopItemId != shopItem->itemID()) return;
  ShopActions::OnShopItemBought.Remove(token_);
  token_ = 0;
  PlayBuySound();
  onBuy.Invoke();
}

void UI_ShopItemNoEnergy::OnDestroy() {
  // A card that goes with its popup while an ad plays is never reached by the late announcement.
  if (token_ != 0) ShopActions::OnShopItemBought.Remove(token_);
  token_ = 0;
  UI_ShopItem::OnDestroy();
}

void UI_ShopItemNoEnergy::ShowEnergyParticle() {
  auto* currencies = Currencies::CurrencyManager::Instance();
  if (!currencies || !shopItemButton || !shopItemButton->button) return;
  currencies->ShowCurrencyParticle(CurrencyType::ENERGY, shopItemButton->button->transform()->position());
}

void UI_ShopItemNoEnergy::OnHardCurrencyRefillEnergy() {
  ShowEnergyParticle();
  if (auto* analytics = AnalyticsController::Instance()) analytics->OnEnergyRefilledHardCurrency();
  auto* prefs = UserPreferences::Instance();
  if (!prefs) return;
  prefs->playerData()->_boughtEnergyForHardCurrencyCount += 1;
  // The count decides the next refill's price; it must not wait for some later write.
  prefs->SavePlayerData();
}

void UI_ShopItemNoEnergy::OnAdRefillEnergy() {
  ShowEnergyParticle();
  if (auto* analytics = AnalyticsController::Instance()) analytics->OnEnergyRefilledAd();
}
