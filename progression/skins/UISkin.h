#pragma once
// UISkin: one card of the skins window - the skin's picture on the character shown, its look
// (worn, owned or for sale), the small head of the other character when that one wears it, and
// the shop's price button.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/skins/SkinCardList.h"

class UISkin : public engine::Component {
 public:
  engine::Ref<engine::GameObject> dressedState, boughtState, toBuyState;
  engine::Ref<engine::GameObject> zaphelHead, mirelHead;
  engine::Ref<engine::Image> skinImage;
  engine::Ref<engine::Text> skinName;  // the skin's name under its picture
  engine::Ref<engine::GameObject> shopItemButton;  // made from the shop's buy-button template
  const NPCSkins* npcSkins = nullptr;
  engine::Ref<engine::GameObject> currentState;
  std::function<void(const NPCSkins*)> onPutOnClicked;
  std::function<void(const NPCSkins*)> onBuyClicked;

  const NPCSkins* NpcSkin() const { return npcSkins; }
  engine::Button* BuyButton() const;
  SkinState State() const { return state_; }

  void Awake() override { currentState = dressedState; }
  void Initialize(const SkinData& data, bool isZaphel, std::function<void(const NPCSkins*)> putOn,
                  std::function<void(const NPCSkins*)> buy);
  // Shows the head of the character not on display (it wears this card's skin).
  void AssignAnotherCharacterDressed(bool isZaphel);
  // Bound in the template to the card's put-on and buy controls.
  void OnPutOnClicked();
  void OnBuyClicked();

 private:
  SkinState state_ = SkinState::DRESSED;
};
