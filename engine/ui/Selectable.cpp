/*
 * Derives the state from the interactable switch, the canvas groups and two pointer flags, then
 * writes it to the target graphic. The state itself is not stored: setters and pointer handlers
 * change their field and call ApplyState, which works it out again. Repeating that call is
 * harmless, which lets it also run every frame.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

void Selectable::Awake() {
  // A graphic assigned before Awake is kept; otherwise the one on the same object is taken, if
  // there is one.
  if (!targetGraphic_) SetTargetGraphic(GetComponent<Graphic>());
}

void Selectable::SetInteractable(bool v) {
  interactable_ = v;
  ApplyState();
}

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::SetTransition(Transition t) {
  transition_ = t;
  ApplyState();
}

void Selectable::SetTargetGraphic(Graphic* g) {
  targetGraphic_ = g;
  ApplyState();
}

void Selectable::SetSpriteState(SpriteState s) {
  spriteState_ = std::move(s);
  ApplyState();
}

void Selectable::SetColors(ColorBlock c) {
  colors_ = c;
  ApplyState();
}

Selectable::SelectionState Selectable::currentSelectionState() const {
  // The order matters: disabled wins over the pointer flags, and pressed over highlighted. A press
  // that slides off shows Normal, and shows Pressed again if it slides back before release,
  // because pointerDown_ stays set.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::ApplyState() {
  Graphic* g = targetGraphic_.get();
  if (!g) return;
  SelectionState s = currentSelectionState();
  if (transition_ == Transition::ColorTint) {
    const ColorBlock& c = colors_;
    switch (s) {
      case SelectionState::Normal: g->SetTint(c.normalColor); break;
      case SelectionState::Highlighted: g->SetTint(c.highlightedColor); break;
      case SelectionState::Pressed: g->SetTint(c.pressedColor); break;
      case SelectionState::Selected: g->SetTint(c.selectedColor); break;
      case SelectionState::Disabled: g->SetTint(c.disabledColor); break;
    }
    return;
  }
  // Clears a tint left by an earlier ColorTint transition; this is also all that None does.
  g->SetTint(Color::White());
  if (transition_ == Transition::SpriteSwap) {
    auto* image = dynamic_cast<Image*>(g);
    // Only an Image has an override sprite, so another kind of graphic just keeps the white tint.
    if (!image) return;
    SpritePtr want;
    switch (s) {
      case SelectionState::Normal: break;
      case SelectionState::Highlighted: want = spriteState_.highlightedSprite; break;
      case SelectionState::Pressed: want = spriteState_.pressedSprite; break;
      case SelectionState::Selected: want = spriteState_.selectedSprite; break;
      case SelectionState::Disabled: want = spriteState_.disabledSprite; break;
    }
    // A state without a sprite of its own shows the image's own sprite.
    image->SetOverrideSprite(want);
  }
}

void Selectable::OnDisable() {
  // Forgets the pointer, so that enabling it again does not start out pressed or highlighted.
  pointerDown_ = pointerInside_ = false;
  ApplyState();
}

void Selectable::OnPointerDown(PointerEventData&) {
  pointerDown_ = true;
  ApplyState();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pointerDown_ = false;
  ApplyState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  ApplyState();
}

}  // namespace engine
