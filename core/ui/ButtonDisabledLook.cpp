/*
 * Switches a button's look only when its usable state changes: Apply runs at start and every late
 * update, compares that state with disabled_ and calls Disable or Restore on a difference. Disable
 * saves each graphic's look in kept_ before changing it; Restore writes the saved looks back and
 * empties the list.
 */
#include "core/ui/ButtonDisabledLook.h"

#include "core/ui/Theme.h"
#include "engine/core/GameObject.h"

namespace {
// What is left of a picture's opacity on a disabled button.
constexpr float kFaintPicture = 0.45f;
}  // namespace

void ButtonDisabledLook::Apply() {
  if (!button) button = GetComponent<engine::Selectable>();
  if (!button) return;
  const bool off = !button->IsInteractable();
  // Without this check a second Disable would save the disabled colours as the ones to go back to.
  if (off == disabled_) return;
  if (off)
    Disable();
  else
    Restore();
  disabled_ = off;
}

void ButtonDisabledLook::Disable() {
  kept_.clear();
  engine::Image* faceImage = face ? face.get() : GetComponent<engine::Image>();
  if (faceImage) {
    kept_.push_back({faceImage, faceImage->color(), {}, 0});
    faceImage->SetColor(Theme::Colors::ButtonDisabled);
  }
  for (engine::Text* label : GetComponentsInChildren<engine::Text>()) {
    kept_.push_back({label, label->color(), label->outlineColor(), label->outlineWidth()});
    label->SetColor(Theme::Colors::TextOnLight);
    label->SetOutline(engine::Color::Clear(), 0);
  }
  for (engine::Image* picture : GetComponentsInChildren<engine::Image>()) {
    // The face is already saved and grey; a second entry would make Restore finish on the grey.
    if (picture == faceImage || picture->gameObject() == gameObject()) continue;
    kept_.push_back({picture, picture->color(), {}, 0});
    engine::Color c = picture->color();
    // Scales the picture's own opacity, so 0.8 becomes 0.36.
    c.a *= kFaintPicture;
    picture->SetColor(c);
  }
}

void ButtonDisabledLook::Restore() {
  for (const Kept& k : kept_) {
    // A graphic destroyed since Disable is passed over.
    if (!k.graphic) continue;
    k.graphic->SetColor(k.color);
    if (auto* label = dynamic_cast<engine::Text*>(k.graphic.get())) label->SetOutline(k.outline, k.outlineWidth);
  }
  kept_.clear();
}
