#pragma once
// Image: draws a sprite tinted by its colour, whole or partly filled.
#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

  const SpritePtr& sprite() const { return sprite_; }
  void SetSprite(SpritePtr s) {
    if (s == sprite_) return;
    sprite_ = std::move(s);
    PreferredSizeChanged();
  }
  // Shown instead of the sprite while set (a button's pressed look); the sprite stays.
  const SpritePtr& overrideSprite() const { return overrideSprite_; }
  void SetOverrideSprite(SpritePtr s) { overrideSprite_ = std::move(s); }
  const SpritePtr& activeSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }
  Type type() const { return type_; }
  void SetType(Type t) { type_ = t; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  // Where the fill starts (0 = left or bottom for the straight fills).
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int o) { fillOrigin_ = o; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool v) { fillClockwise_ = v; }
  // The drawn fraction of a filled image, always within 0..1.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f) { fillAmount_ = Clamp01(f); }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool v) { preserveAspect_ = v; }

  // Sizes the rectangle to the sprite's pixels (keeps it without a sprite).
  void SetNativeSize();
  float preferredWidth() const override;
  float preferredHeight() const override;

 private:
  SpritePtr sprite_;
  SpritePtr overrideSprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  float fillAmount_ = 1;
  bool preserveAspect_ = false;
};

}  // namespace engine
