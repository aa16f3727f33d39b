/*
 * Runs the wheel window from button press to claimed reward. Open binds the buy buttons and
 * listens for the end of a spin; a purchase arrives through onBuy, and StartSpin draws the result
 * first and then turns the wheel to it. The end of the turn comes back through
 * WheelOfFortuneActions, and ClaimReward gives the win and starts an owed spin. Busy ties these
 * together: it reads the turning wheel and the pending result, and both the buttons and StartSpin
 * ask it.
 */
#include "shop/wheel/ui/UIWheelOfFortunePanel.h"

#include "core/Logger.h"
#include "core/database/content/ShopItem.h"
#include "core/save/UserPreferences.h"
#include "shop/AnalyticsController.h"
#include "shop/wheel/WheelOfFortuneActions.h"
#include "shop/wheel/WheelOfFortuneController.h"

namespace WheelOfFortune::UI {

namespace {

WheelOfFortuneController* Wheel() { return WheelOfFortuneController::Instance(); }

const WheelOfFortuneData* Data() {
  auto* wheel = Wheel();
  return wheel ? wheel->Data() : nullptr;
}

void SendSpin(const char* kind) {
  if (auto* analytics = AnalyticsController::Instance()) analytics->OnWOFSpin(kind);
}

}  // namespace

int UIWheelOfFortunePanel::FreeSpins() {
  auto* prefs = UserPreferences::Instance();
  return prefs && prefs->playerData() ? prefs->playerData()->_FreeWheelOfFortuneSpins : 0;
}

// Segment indexes start at 0, so a result of zero or more is a win not yet claimed and a negative
// one counts as none. The wheel can therefore stand still and yet be busy.
bool UIWheelOfFortunePanel::Busy() {
  if (_wheelController && _wheelController->IsSpinning()) return true;
  auto* wheel = Wheel();
  return wheel && wheel->NextSpinResult() >= 0;
}

// The token is kept with its button so that Unbind can remove exactly this handler. The lambdas
// test self when they run, because the button may call them after the panel is gone; refusePress
// then refuses the press.
void UIWheelOfFortunePanel::Bind(const engine::Ref<UI_ShopItemWheelOfFortune>& button,
                                 void (UIWheelOfFortunePanel::*handler)()) {
  if (!button) return;
  engine::Ref<UIWheelOfFortunePanel> self = this;
  const engine::EventToken token = button->onBuy.Add([self, handler] {
    if (self) (self.get()->*handler)();
  });
  button->refusePress = [self] { return !self || self->Busy(); };
  bindings_.push_back({button, token});
}

void UIWheelOfFortunePanel::Unbind() {
  for (auto& binding : bindings_)
    if (binding.button) binding.button->onBuy.Remove(binding.token);
  bindings_.clear();
  if (listening_) WheelOfFortuneActions::OnSpinComplete.Remove(this, &UIWheelOfFortunePanel::OnSpinComplete);
  listening_ = false;
}

void UIWheelOfFortunePanel::Open() {
  gameObject()->SetActive(true);
  // Opening an open window sets it up again rather than doubling its handlers.
  Unbind();
  RefreshItems(false);
  Bind(_refreshButton, &UIWheelOfFortunePanel::OnRefreshBought);
  Bind(_spinCurrencyButton, &UIWheelOfFortunePanel::OnSpinCurrencyBought);
  Bind(_spinAdButton, &UIWheelOfFortunePanel::OnSpinAdBought);
  Bind(_spinFreeButton, &UIWheelOfFortunePanel::OnSpinFreeBought);
  SetUpButtons();
  WheelOfFortuneActions::OnSpinComplete.Add(this, &UIWheelOfFortunePanel::OnSpinComplete);
  listening_ = true;
  _onWheelPanelOpen.Invoke();
  // A win the player never claimed (the game ended after the spin) waits under the pointer.
  auto* wheel = Wheel();
  if (wheel && wheel->NextSpinResult() >= 0 && _wheelController && !_wheelController->IsSpinning()) {
    // Index times segment size brings that part to the top, where Spin would have left it but for
    // its jitter.
    _wheelController->rotation(static_cast<float>(wheel->NextSpinResult()) * WheelController::SegmentSizeDegrees);
    _onSpinComplete.Invoke();
  }
}

void UIWheelOfFortunePanel::SetUpButtons() {
  const WheelOfFortuneData* data = Data();
  if (!data) return;
  const bool free = FreeSpins() > 0;
  if (_refreshButton) _refreshButton->Setup(data->RefreshShopItem);
  if (_spinAdButton) _spinAdButton->Setup(data->SpinAdShopItem);
  if (_spinFreeButton) _spinFreeButton->gameObject()->SetActive(free);
  if (_spinCurrencyButton) _spinCurrencyButton->gameObject()->SetActive(!free);
  if (free && _spinFreeButton) _spinFreeButton->Setup(data->SpinFreeShopItem);
  if (!free && _spinCurrencyButton) _spinCurrencyButton->Setup(data->SpinCurrencyShopItem);
}

// A spin that ends after this no longer reaches the panel; its win stays pending until Open offers
// it.
void UIWheelOfFortunePanel::OnDisable() { Unbind(); }

void UIWheelOfFortunePanel::RefreshItems(bool force) {
  auto* wheel = Wheel();
  if (!wheel) return;
  const auto items = wheel->GetItems(force);
  if (_wheelController) _wheelController->SetWheelItems(items);
  _onRereollStart.Invoke();
}

void UIWheelOfFortunePanel::StartSpin() {
  auto* wheel = Wheel();
  if (!wheel || !_wheelController) return;
  if (Busy()) {
    // Drawing now would replace the result the wheel is turning to, or the win still waiting.
    ++owedSpins_;
    Logger::LogInfo(this, "A bought spin waits until the wheel's win is claimed");
    return;
  }
  WheelOfFortuneActions::OnSpinStart.Invoke();
  _onSpinStart.Invoke();
  // The result is fixed before the wheel moves. The turn only shows it, so cutting the animation
  // short does not change the win.
  const int toIndex = wheel->SetupSpinResult();
  _wheelController->Spin(toIndex);
}

void UIWheelOfFortunePanel::OnRefreshBought() {
  RefreshItems(true);
  SetUpButtons();
}

void UIWheelOfFortunePanel::OnSpinCurrencyBought() {
  SendSpin("Currency");
  StartSpin();
}

void UIWheelOfFortunePanel::OnSpinAdBought() {
  SendSpin("Ad");
  StartSpin();
}

void UIWheelOfFortunePanel::OnSpinFreeBought() {
  // Stops only for a turning wheel. If a win is waiting instead, StartSpin books the spin as owed
  // and the free spin is still spent on it below.
  if (_wheelController && _wheelController->IsSpinning()) return;
  SendSpin("Free");
  StartSpin();
  auto* prefs = UserPreferences::Instance();
  if (!prefs || !prefs->playerData()) return;
  PlayerData& player = *prefs->playerData();
  player._FreeWheelOfFortuneSpins -= 1;
  if (_spinFreeButton) _spinFreeButton->RefreshText();
  if (player._FreeWheelOfFortuneSpins <= 0) {
    player._FreeWheelOfFortuneSpins = 0;
    SetUpButtons();
  }
  // The spent spin is written with the result the wheel's file already keeps, so a game that
  // ends now neither loses the win nor keeps the spin as well.
  prefs->SavePlayerData();
}

void UIWheelOfFortunePanel::OnSpinComplete() { _onSpinComplete.Invoke(); }

void UIWheelOfFortunePanel::ClaimReward() {
  auto* wheel = Wheel();
  if (!wheel) return;
  wheel->GiveSpinReward();
  if (wheel->needRefresh) {
    RefreshItems(false);
    wheel->needRefresh = false;
  }
  _onRewardClaimed.Invoke();
  // Balances changed: the prices may read differently now.
  SetUpButtons();
  // Comes last, once the old win is given and announced. With two spins owed, one starts now and
  // the other waits for the next claim; should the wheel still be busy, StartSpin puts the count
  // back.
  if (owedSpins_ > 0) {
    --owedSpins_;
    StartSpin();
  }
}

}  // namespace WheelOfFortune::UI
