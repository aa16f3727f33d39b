#pragma once
// Graphic: the base of everything a canvas draws (images, texts). It owns the colour and the
// raycast-target switch and answers whether a screen point hits it.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  virtual void SetColor(Color c) { color_ = c; }
  // A multiplier set by a selectable's state (pressed, disabled ...), kept apart from the
  // colour so code and tweens can own the colour.
  Color tint() const { return tint_; }
  void SetTint(Color c) { tint_ = c; }
  // What is drawn: the colour times the tint.
  Color drawnColor() const {
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
  }
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) { raycastTarget_ = v; }

  RectTransform* rectTransform() const;
  Canvas* canvas() const;
  // The drawn alpha times the canvas groups above; what the player sees.
  float finalAlpha() const;

  // True when the point hits this graphic: it is active and a raycast target, the point lies
  // inside its rectangle and every mask above it, and no canvas group lets rays through.
  // Transparency does not matter.
  bool Raycast(Vec2 screenPoint) const;

  // The size the content asks for (the sprite's, the text's); 0 when there is none.
  virtual float preferredWidth() const { return 0; }
  virtual float preferredHeight() const { return 0; }

  // A graphic that comes or goes changes what a layout of its object's siblings reads.
  void OnEnable() override { PreferredSizeChanged(); }
  void OnDisable() override { PreferredSizeChanged(); }

 protected:
  // Tells a layout over this object that the preferred size may have changed.
  void PreferredSizeChanged();

 private:
  // The canvas above, as of a hierarchy version (asked for every graphic every frame).
  mutable Canvas* canvasCache_ = nullptr;
  mutable std::uint64_t canvasVersion_ = ~std::uint64_t{0};
  Color color_ = Color::White();
  Color tint_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace engine
