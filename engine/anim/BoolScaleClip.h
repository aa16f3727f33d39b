#pragma once
// BoolScaleClip: the animation clip of a show/hide state driven by one bool of the object's
// animator. While the bool is on the object grows to full size and breathes gently; while it
// is off it shrinks away. It only moves the scale, so game code that reads the animator is
// unaffected.
#include <string>

#include "engine/core/Component.h"

namespace engine {

class BoolScaleClip : public Component {
 public:
  std::string parameter = "show";
  float speed = 12;     // how quickly the scale follows (per second)
  float breathe = 0.04f;  // the pulse while shown, a share of the size

  void LateUpdate() override;

 private:
  float scale_ = 0;
  float phase_ = 0;
};

}  // namespace engine
