#pragma once
// Backpack::UI::BackpackSlotsBuying: the backpack's two buy buttons for the slot on sale, one
// for coins and one for gems. Only the button of the slot's currency shows, with the price, and
// it can be pressed only while the player can pay; with nothing left to sell both are hidden.
#include "core/database/AudioType.h"
#include "core/database/CurrencyType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class BackpackMergingGridController;

namespace Backpack::UI {

class BackpackSlotsBuying : public engine::Component {
 public:
  // Set by the builder; each button shows its price in its own label.
  engine::Ref<engine::Button> BuySlotForSoftButton;
  engine::Ref<engine::Text> _SoftPriceText;
  engine::Ref<engine::Button> BuySlotForHardButton;
  engine::Ref<engine::Text> _HardPriceText;
  engine::Ref<BackpackMergingGridController> backpackMergingGridController;
  AudioType _BuyPackpackSlotSound = AudioType::Wykupu_dodatkowego_miejsca_w_plecaku;

  engine::Button* buySlotButton() const { return BuySlotForHardButton.get(); }

  void Start() override { CheckButtonsShouldBeEnabled(); }
  void OnEnable() override;
  void OnDisable() override;

  // Buys the slot on sale when the player can pay; the sound plays on every press.
  void OnBuySlotClicked();
  void CheckButtonsShouldBeEnabled();
  void OnCurrencyUIShouldRefresh(CurrencyType type);
};

}  // namespace Backpack::UI
