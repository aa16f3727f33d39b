/*
 * Turns a click on the engine button into a log line and a sound, and passes text, colour and icon
 * changes on to the parts that are present. Start adds one listener, which calls the virtual
 * OnClicked, so a subclass changes the reaction without subscribing again.
 */
#include "screens/ui/BaseButton.h"

#include "core/Logger.h"
#include "core/audio/AudioController.h"
#include "engine/core/GameObject.h"
#include "screens/ui/ButtonInteractableController.h"

namespace UI {

// Retries the lookup while the cached reference is empty, so a call made before Awake still works;
// callers test the result for null.
engine::Button* BaseButton::Button() {
  if (!_Button) _Button = GetComponent<engine::Button>();
  return _Button.get();
}

void BaseButton::Awake() {
  _Button = GetComponent<engine::Button>();
  _RectTransform = GetComponent<engine::RectTransform>();
}

void BaseButton::Start() {
  engine::Button* button = Button();
  if (!button) return;
  // The click list cannot drop an entry, so the listener checks that this component still
  // lives: a destroyed button component hears no more clicks.
  engine::Ref<BaseButton> self = this;
  button->onClick.Add([self] {
    if (self) self->OnClicked();
  });
}

void BaseButton::OnClicked() {
  Logger::LogInfo(this, name() + " clicked!");
  if (auto* audio = AudioController::instance()) audio->UseSound(_ClickedSound);
}

// The button and its colour controller are switched independently, so an object with only one of
// them still gets that half.
void BaseButton::SetInteractable(bool value) {
  if (engine::Button* button = Button()) button->SetInteractable(value);
  if (auto* controller = GetComponent<ButtonInteractableController>()) controller->SetInteractable(value);
}

void TextButton::SetText(const std::string& text) {
  if (_Text) _Text->SetText(text);
  if (_outlineText) _outlineText->SetText(text);
}

void TextButton::SetPriceText(int price) { SetText(std::to_string(price)); }

void TextButton::OnPointerDown(engine::PointerEventData&) {
  if (_outlineText) _outlineText->SetColor(_SwipeOutlineColor);
}

void TextButton::OnPointerUp(engine::PointerEventData&) {
  if (_outlineText) _outlineText->SetColor(_DefaultOutlineColor);
}

void TextWithIconButton::SetIconSprite(engine::SpritePtr sprite) {
  if (_IconImage) _IconImage->SetSprite(std::move(sprite));
}

}  // namespace UI
