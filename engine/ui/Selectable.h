#pragma once
// Selectable: the shared part of buttons and toggles. It is interactable only when its own
// switch is on and every canvas group above it allows interaction. Pointer enter, down, up
// and exit move it between its states, and the state shows on the target graphic as a colour
// tint (the graphic's tint, not its colour) or a sprite swap (the image's override sprite).
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;

struct SpriteState {
  SpritePtr highlightedSprite;
  SpritePtr pressedSprite;
  SpritePtr selectedSprite;
  SpritePtr disabledSprite;
};

struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2 };
  enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

  bool interactable() const { return interactable_; }
  void SetInteractable(bool v);
  // Its own switch combined with the canvas groups above it.
  bool IsInteractable() const;

  Transition transition() const { return transition_; }
  void SetTransition(Transition t);
  Graphic* targetGraphic() const { return targetGraphic_.get(); }
  void SetTargetGraphic(Graphic* g);
  const SpriteState& spriteState() const { return spriteState_; }
  void SetSpriteState(SpriteState s);
  const ColorBlock& colors() const { return colors_; }
  void SetColors(ColorBlock c);

  SelectionState currentSelectionState() const;
  // Shows the current state on the target graphic; runs on every change and once a frame
  // (a canvas group above may have changed).
  void ApplyState();

  void Awake() override;
  void OnEnable() override { ApplyState(); }
  void LateUpdate() override { ApplyState(); }
  void OnDisable() override;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

 private:
  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  Ref<Graphic> targetGraphic_;
  SpriteState spriteState_;
  ColorBlock colors_;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
};

}  // namespace engine
