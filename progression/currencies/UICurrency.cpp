/*
 * Keeps one counter's text in step with its balance. A refresh event for the counter's own type
 * leads, through a wait for valid time, to a balance read from CurrencyManager. The countdown is
 * not driven by events: an energy counter recomputes it on each update once time is valid and the
 * energy manager is initialised.
 */
#include "progression/currencies/UICurrency.h"

#include <algorithm>

#include "core/GameAction.h"
#include "core/audio/AudioController.h"
#include "core/localization/Localization.h"
#include "core/save/UserPreferences.h"
#include "core/time/TimeManager.h"
#include "core/ui/Extensions.h"
#include "progression/currencies/CurrencyManager.h"
#include "progression/energy/EnergyManager.h"

namespace Currencies::UI {

void UICurrency::Start() {
  // The callback may run after this counter is gone, so it holds a Ref and tests it instead of
  // capturing this.
  engine::Ref<UICurrency> self(this);
  if (TimeManager::Instance) {
    TimeManager::Instance->DoWithValidTime([self] {
      if (self) self->SetCount();
    });
  }
  GameAction::CurrencyUIShouldRefresh.Add(this, &UICurrency::OnCurrencyUpdated);
  // Lets OnDestroy remove the handler only if Start added it.
  subscribed_ = true;
}

void UICurrency::OnDestroy() {
  if (subscribed_) GameAction::CurrencyUIShouldRefresh.Remove(this, &UICurrency::OnCurrencyUpdated);
  subscribed_ = false;
}

void UICurrency::Update() {
  if (_Type != CurrencyType::ENERGY) return;
  if (!TimeManager::Instance || !TimeManager::Instance->IsValid()) return;
  if (!GamePlay::Energy::EnergyManager::initialized()) return;
  SetTimeLeftText();
}

void UICurrency::OnCurrencyUpdated(CurrencyType currencyType) {
  if (currencyType == _Type) SetCount();
}

void UICurrency::SetCount() {
  if (!TimeManager::Instance) return;
  engine::Ref<UICurrency> self(this);
  TimeManager::Instance->DoWithValidTime([self] {
    if (self) self->ShowCount();
  });
}

void UICurrency::ShowCount() {
  auto* prefs = UserPreferences::Instance();
  // With no balances loaded the text stays as it was rather than showing 0.
  if (!prefs || !prefs->playerData() || prefs->playerData()->_Currency.empty()) return;
  if (_CountText) _CountText->SetText(std::to_string(GetCurrencyCountByType(_Type)));
}

void UICurrency::SetTimeLeftText() {
  if (_Type != CurrencyType::ENERGY || !_EnergyRefreshLeftTimeText) return;
  auto* energy = GamePlay::Energy::EnergyManager::Instance();
  if (!energy) return;
  // Despite the getter's name, the value is used as time already passed, with exactly 0 read as
  // full. With a period of 120 seconds and 45 passed, 75 are left.
  const float passed = energy->GetTimeToRecoverEnergy();
  if (passed == 0.0f) {
    _EnergyRefreshLeftTimeText->SetText(Localization::GetTranslation("FULL"));
    return;
  }
  // A period already over (the next unit lands this frame) reads 00:00, never a negative time.
  const double left = std::max(0.0, static_cast<double>(energy->RefreshPeriodSeconds()) - passed);
  _EnergyRefreshLeftTimeText->SetText(Extensions::GetTimeStringWithColons(engine::TimeSpan::FromSeconds(left)));
}

int UICurrency::GetCurrencyCountByType(CurrencyType currencyType) const {
  auto* manager = CurrencyManager::Instance();
  return manager ? manager->GetCurrencyCount(currencyType) : 0;
}

void UICurrency::OnClicked() {
  if (auto* audio = AudioController::instance()) audio->UseSound(clickedSound);
}

}  // namespace Currencies::UI
