#pragma once
// Ease curves. The numbers are the ones our content stores, so keep them stable; a name that
// the content spells and we do not know reads as Linear.
#include <string_view>

namespace engine {

enum class Ease {
  Unset = 0,
  Linear = 1,
  InSine = 2,
  OutSine = 3,
  InOutSine = 4,
  InQuad = 5,
  OutQuad = 6,
  InOutQuad = 7,
  InCubic = 8,
  OutCubic = 9,
  InOutCubic = 10,
  InQuart = 11,
  OutQuart = 12,
  InOutQuart = 13,
  InQuint = 14,
  OutQuint = 15,
  InOutQuint = 16,
  InExpo = 17,
  OutExpo = 18,
  InOutExpo = 19,
  InCirc = 20,
  OutCirc = 21,
  InOutCirc = 22,
  InElastic = 23,
  OutElastic = 24,
  InOutElastic = 25,
  InBack = 26,
  OutBack = 27,
  InOutBack = 28,
  InBounce = 29,
  OutBounce = 30,
  InOutBounce = 31,
};

// Default shape parameters: the overshoot of the Back eases and the amplitude of Elastic.
inline constexpr float kEaseOvershoot = 1.70158f;

// The eased fraction for `t` in 0..1; every curve maps 0 to 0 and 1 to 1. `overshoot` is the
// Back overshoot or the Elastic amplitude; `period` (Elastic) 0 means the usual 0.3.
// Unset reads as Linear.
float EvaluateEase(Ease ease, float t, float overshoot = kEaseOvershoot, float period = 0);

// "OutQuad" -> Ease::OutQuad; a number ("6") is read as the enum value. Anything unknown,
// including an empty text, reads as Linear.
Ease EaseFromName(std::string_view name);
// The name as content writes it ("OutQuad"); "Linear" for a value outside the set.
const char* EaseName(Ease ease);

}  // namespace engine
