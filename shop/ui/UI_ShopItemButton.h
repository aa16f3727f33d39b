#pragma once
// UI_ShopItemButton: the buy button of a shop item in one of its looks - its price with the
// currency's icon, free, owned, a rewarded ad, or sold out. Exactly one of the look texts shows
// after a set-up.
#include <string>

#include "core/ui/OutlinedText.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class ShopItem;

// One look of the button.
struct ButtonData {
  bool showButton = true;
  std::string localizedText;  // localisation key; empty: only the additions
  engine::Color outlineColor{0, 0, 0, 0};
  engine::Color color{1, 1, 1, 1};
  bool resetVisuals = true;
  bool addIcons = true;

  void Setup(engine::Button* button, OutlinedText* text, const std::string& mainAddition,
             const std::string& outlineAddition) const;
};

class UI_ShopItemButton : public engine::Component {
 public:
  engine::Ref<engine::Button> button;
  engine::Ref<OutlinedText> costText, freeTextMesh, ownedTextMesh, rewardedTextMesh, soldOutTextMesh;
  std::string adIconSprite;  // the sprite key of the rewarded-ad icon
  engine::Color disabledButtonTextColor{0.8f, 0.8f, 0.8f, 1};
  engine::Color disabledButtonTextOutlineColor{0.3f, 0.3f, 0.3f, 1};
  engine::Color buttonFace{1, 1, 1, 1};     // the face of the price and free looks
  engine::Color rewardedFace{1, 1, 1, 1};   // the face of the rewarded look
  engine::Color disabledFace{0.6f, 0.6f, 0.6f, 1};
  ButtonData canBuyButtonData;
  ButtonData buyRewardedAdButtonData;

  engine::Button* BuyButton() const { return button.get(); }
  OutlinedText* currentText() const { return currentText_.get(); }

  void Setup(bool canBuy, const ShopItem* shopItem);
  void ResetButton();
  void SetRewardedText(bool canBuy);
  void SetSoldOut();
  // Colours the current look as usable or not; the button's own flag is left alone.
  void SetInteractable(bool interactable);

  // The price label of a cost: a space, the amount, a space and the currency's icon.
  static std::string PriceLabel(int amount, const std::string& iconSprite);

 private:
  void Show(const engine::Ref<OutlinedText>& text);
  void SetButtonInteractable(bool interactable);
  engine::Ref<OutlinedText> currentText_;
  const ButtonData* currentButtonData_ = nullptr;
  bool _settedUp = false;
};
