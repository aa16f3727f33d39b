/*
 * Answers a finished energy refill with sparks at the buy button and an analytics event, one
 * handler for each way of paying. Each step checks its own controller, so a missing one skips that
 * step and the rest go on.
 */
#include "shop/offers/UI_ShopItemNoEnergy.h"

#include "core/database/content/ShopItem.h"
#include "core/save/UserPreferences.h"
#include "engine/core/GameObject.h"
#include "progression/currencies/CurrencyManager.h"
#include "shop/AnalyticsController.h"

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
  // Raised before the save below, so the written file already holds this refill.
  prefs->playerData()->_boughtEnergyForHardCurrencyCount += 1;
  // The count decides the next refill's price; it must not wait for some later write.
  prefs->SavePlayerData();
}

void UI_ShopItemNoEnergy::OnAdRefillEnergy() {
  ShowEnergyParticle();
  if (auto* analytics = AnalyticsController::Instance()) analytics->OnEnergyRefilledAd();
}
