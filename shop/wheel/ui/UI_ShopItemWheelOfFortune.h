#pragma once
// WheelOfFortune::UI::UI_ShopItemWheelOfFortune: a buy button of the wheel window - a new
// wheel, a spin for gems, for a rewarded ad or a free spin. It buys through the shop as every
// buy widget does; once its purchase is announced it plays the buy sound and tells the window.
// While the window says it is busy (the wheel turns, a win waits) a press buys nothing.
#include <functional>
#include <string>

#include "core/ui/OutlinedText.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "shop/ui/UI_ShopItem.h"

namespace WheelOfFortune::UI {

class UI_ShopItemWheelOfFortune : public UI_ShopItem {
 public:
  engine::ActionList onBuy;
  engine::Ref<OutlinedText> formattedText;  // the button's caption
  std::string _localizeEvent;               // the caption's localisation key; empty: the caption stays as built
  engine::Ref<UI_ShopItemButton> _button;   // not used by the code
  // Asked before a purchase: true refuses the press.
  std::function<bool()> refusePress;

  void Setup(const ShopItem* item) override;
  void OnButtonPressed() override;
  // The caption from its localised text, with the free spins held in brackets while there are any.
  void SetLocalizedFormattedText(const std::string& text);
  void RefreshText();

 protected:
  std::function<void()> PurchaseEffect() override;
};

}  // namespace WheelOfFortune::UI
