/*
 * Show stores the two amounts and Hide pays them into the player's currencies, so Show must come
 * first; only the coins are written on the popup.
 */
#include "progression/worlds/UI_WorldUnlockedItemsSold.h"

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "progression/currencies/CurrencyManager.h"

void UI_WorldUnlockedItemsSold::Show(int coins, int energy) {
  ShowEvents.Invoke();
  coinsFromItemsAmount = coins;
  energyFromItemsAmount = energy;
  if (auto* currencies = Currencies::CurrencyManager::Instance()) currencies->ClearBackpack();
  if (textCoinsAmount) textCoinsAmount->SetText(engine::Format("+{0}", coins));
}

void UI_WorldUnlockedItemsSold::Hide() {
  HideEvents.Invoke();
  if (paid_) return;
  // Set before the payment, so a Hide called again while the currencies change cannot pay twice.
  paid_ = true;
  if (auto* currencies = Currencies::CurrencyManager::Instance()) {
    currencies->AddCurrency(CurrencyType::SOFT, coinsFromItemsAmount);
    currencies->AddCurrency(CurrencyType::ENERGY, energyFromItemsAmount);
  }
}

// Destroys the popup without paying; the payment happens in Hide alone.
void UI_WorldUnlockedItemsSold::Close() { engine::Object::Destroy(gameObject()); }
