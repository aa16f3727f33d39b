#pragma once
// UICurrency: one balance counter of the heads-up display. It shows the balance once network
// time is valid and follows CurrencyUIShouldRefresh; the energy counter also shows the time to
// the next energy unit, or "full".
#include "core/database/AudioType.h"
#include "core/database/content/Currency.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Currencies::UI {

class UICurrency : public engine::Component {
 public:
  // Set by the scene builder.
  CurrencyType _Type = CurrencyType::SOFT;
  engine::Ref<engine::Text> _CountText;
  engine::Ref<engine::Text> _EnergyRefreshLeftTimeText;  // energy counters only
  AudioType clickedSound = AudioType::Wszytkie_przyciski;

  CurrencyType Type() const { return _Type; }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Shows the balance once network time is valid and the record holds balances.
  void SetCount();
  // Energy only: the time left to the next unit, or the localised "FULL" at the maximum.
  void SetTimeLeftText();
  void OnCurrencyUpdated(CurrencyType currencyType);
  int GetCurrencyCountByType(CurrencyType currencyType) const;
  // Bound to the counter's button.
  void OnClicked();

 private:
  void ShowCount();
  bool subscribed_ = false;
};

}  // namespace Currencies::UI
