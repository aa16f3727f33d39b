#pragma once
// ButtonDisabledLook: the theme's look of a button that cannot be used now (an empty box, an
// empty slot, a reward not yet earned). While its button is not interactable, the face turns the
// theme's disabled grey, the labels dark without their outline, and the pictures on it faint;
// once it can be used again everything gets back the colours it had. It follows the button's
// state by itself, so whatever switches the button need not know about it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

class ButtonDisabledLook : public engine::Component {
 public:
  engine::Ref<engine::Selectable> button;
  // The picture that carries the face; none: the button's own image.
  engine::Ref<engine::Image> face;

  void Start() override { Apply(); }
  void LateUpdate() override { Apply(); }
  bool showsDisabled() const { return disabled_; }

 private:
  void Apply();
  void Disable();
  void Restore();

  struct Kept {
    engine::Ref<engine::Graphic> graphic;
    engine::Color color;
    engine::Color outline;
    float outlineWidth = 0;
  };
  std::vector<Kept> kept_;
  bool disabled_ = false;
};
