/*
 * Keeps the two buy buttons in step with the slot the backpack grid has on sale, and carries out
 * the purchase. The grid is asked for that slot afresh on start, on enable, after a coin or gem
 * refresh and after a successful purchase, so no price is held here. A press reads the sale again,
 * pays through BoardLinks and then has the grid unlock the slot.
 */
#include "board/backpack/BackpackSlotsBuying.h"

#include "board/BoardLinks.h"
#include "board/backpack/BackpackMergingGridController.h"
#include "core/GameAction.h"
#include "core/Logger.h"
#include "core/audio/AudioController.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"

namespace Backpack::UI {

void BackpackSlotsBuying::OnEnable() {
  GameAction::CurrencyUIShouldRefresh.Add(this, &BackpackSlotsBuying::OnCurrencyUIShouldRefresh);
  CheckButtonsShouldBeEnabled();
}

void BackpackSlotsBuying::OnDisable() {
  // Pairs with the Add in OnEnable, which also rechecks the buttons and so catches up on balance
  // changes missed while disabled.
  GameAction::CurrencyUIShouldRefresh.Remove(this, &BackpackSlotsBuying::OnCurrencyUIShouldRefresh);
}

void BackpackSlotsBuying::OnCurrencyUIShouldRefresh(CurrencyType type) {
  if (type == CurrencyType::SOFT || type == CurrencyType::HARD) CheckButtonsShouldBeEnabled();
}

void BackpackSlotsBuying::CheckButtonsShouldBeEnabled() {
  BackpackMergingGridController* grid = backpackMergingGridController.get();
  // Until the grid is built from its rows there is no slot to offer; its first showing asks again.
  if (!grid || grid->Slots().empty()) return;
  auto show = [](const engine::Ref<engine::Button>& button, bool on) {
    if (button) button->gameObject()->SetActive(on);
  };
  const auto sale = grid->GetAnyLockedSlot();
  if (!sale.found) {
    show(BuySlotForSoftButton, false);
    show(BuySlotForHardButton, false);
    return;
  }
  engine::Button* button = nullptr;
  engine::Text* price = nullptr;
  if (sale.currency == CurrencyType::HARD) {
    show(BuySlotForHardButton, true);
    show(BuySlotForSoftButton, false);
    button = BuySlotForHardButton.get();
    price = _HardPriceText.get();
  } else if (sale.currency == CurrencyType::SOFT) {
    show(BuySlotForSoftButton, true);
    show(BuySlotForHardButton, false);
    button = BuySlotForSoftButton.get();
    price = _SoftPriceText.get();
  } else {
    // Any other currency leaves both buttons as they were.
    return;
  }
  if (button) button->SetInteractable(BoardLinks::Current().canBuyForCurrency(sale.currency, sale.price));
  if (price) price->SetText(std::to_string(sale.price));
  Logger::LogInfo(this, engine::Format(sale.currency == CurrencyType::HARD ? "New diamond price: {0}" : "New coin price: {0}",
                                       sale.price));
}

void BackpackSlotsBuying::OnBuySlotClicked() {
  if (BackpackMergingGridController* grid = backpackMergingGridController.get()) {
    const auto sale = grid->GetAnyLockedSlot();
    const BoardLinks& links = BoardLinks::Current();
    // The order matters: && stops at the first false, so a failed payment opens no slot, and the
    // slot is unlocked only after it has been paid for.
    if (sale.found && links.canBuyForCurrency(sale.currency, sale.price) &&
        links.buyForCurrency(sale.currency, sale.price, true) && grid->UnlockSlot())
      CheckButtonsShouldBeEnabled();
  }
  if (AudioController* audio = AudioController::instance()) audio->UseSound(_BuyPackpackSlotSound);
}

}  // namespace Backpack::UI
