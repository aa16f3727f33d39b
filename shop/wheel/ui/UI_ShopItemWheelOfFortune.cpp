/*
 * Sets up a wheel buy button, lets the window veto a press and reports the purchase. A press asks
 * refusePress, then canBuy, and only then buys; the window hears of it when the function returned
 * by PurchaseEffect runs and invokes onBuy.
 */
#include "shop/wheel/ui/UI_ShopItemWheelOfFortune.h"

#include "core/database/content/ShopItem.h"
#include "core/localization/Localization.h"
#include "core/save/UserPreferences.h"
#include "engine/text/Format.h"

namespace WheelOfFortune::UI {

void UI_ShopItemWheelOfFortune::Setup(const ShopItem* item) {
  shopItem = item;
  if (!shopItem) return;
  SetupIcons();
  if (amountTextMesh) amountTextMesh->SetTextAndOutline("+" + std::to_string(shopItem->GetItemAmount()));
  SetupPromos();
  SetupButton();
  RefreshText();
}

void UI_ShopItemWheelOfFortune::OnButtonPressed() {
  if (refusePress && refusePress()) return;
  if (!canBuy()) return;
  Buy();
  SetupButton();
}

std::function<void()> UI_ShopItemWheelOfFortune::PurchaseEffect() {
  // The returned function may outlive the button: the sound still plays, but onBuy is invoked only
  // while self holds.
  engine::Ref<UI_ShopItemWheelOfFortune> self = this;
  return [self] {
    PlayBuySound();
    if (self) self->onBuy.Invoke();
  };
}

void UI_ShopItemWheelOfFortune::SetLocalizedFormattedText(const std::string& text) {
  std::string caption = text;
  auto* prefs = UserPreferences::Instance();
  const int free = prefs && prefs->playerData() ? prefs->playerData()->_FreeWheelOfFortuneSpins : 0;
  // With 3 free spins "Spin" becomes "Spin (3)"; with none the caption stays bare.
  if (free > 0) caption += engine::Format(" ({0})", free);
  if (formattedText) formattedText->SetTextAndOutline(caption);
}

void UI_ShopItemWheelOfFortune::RefreshText() {
  if (!_localizeEvent.empty()) SetLocalizedFormattedText(Localization::GetTranslation(_localizeEvent));
}

}  // namespace WheelOfFortune::UI
