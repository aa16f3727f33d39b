#pragma once
// UI::BaseButton and its light variants: buttons that log and play their sound on every click.
// TextButton carries a label with an outline copy whose colour shows the press;
// TextWithIconButton adds an icon.
#include <string>

#include "core/database/AudioType.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace UI {

class BaseButton : public engine::Component {
 public:
  AudioType _ClickedSound = AudioType::Wszytkie_przyciski;

  // The button of this object (looked up when none is cached yet).
  engine::Button* Button();

  void Awake() override;
  void Start() override;

  // Logs the click and plays the click sound; a subclass that overrides it replaces both.
  virtual void OnClicked();
  // The button's switch; a ButtonInteractableController on the object recolours the texts.
  void SetInteractable(bool value);

 protected:
  engine::Ref<engine::Button> _Button;
  engine::Ref<engine::RectTransform> _RectTransform;
};

class IconButton : public BaseButton {};

class TextButton : public BaseButton, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  engine::Ref<engine::Text> _Text;
  engine::Ref<engine::Text> _outlineText;
  engine::Color _DefaultOutlineColor = engine::Color::Black();
  engine::Color _SwipeOutlineColor = engine::Color::White();

  void SetText(const std::string& text);
  // The price as plain digits in both texts.
  void SetPriceText(int price);

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
};

class TextWithIconButton : public TextButton {
 public:
  engine::Ref<engine::Image> _IconImage;

  void SetIconSprite(engine::SpritePtr sprite);
};

}  // namespace UI
