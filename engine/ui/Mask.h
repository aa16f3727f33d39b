#pragma once
// Mask: clips its children to its rectangle, for drawing and for raycasts. With
// showMaskGraphic off the mask's own graphic is not drawn but still shapes the clip.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Mask : public Component {
 public:
  bool showMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool v) { showMaskGraphic_ = v; }

  // True when the screen point lies inside the mask's rectangle.
  bool Contains(Vec2 screenPoint) const;

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace engine
