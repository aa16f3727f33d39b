/*
 * Measures contrast by undoing the sRGB curve per channel, weighting the results into a luminance
 * and comparing two of those.
 */
#include "engine/ui/Contrast.h"

#include <cmath>
#include <utility>

namespace engine {

namespace {
float Linear(float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); }
}  // namespace

float Luminance(Color c) {
  return 0.2126f * Linear(Clamp01(c.r)) + 0.7152f * Linear(Clamp01(c.g)) + 0.0722f * Linear(Clamp01(c.b));
}

float ContrastRatio(Color a, Color b) {
  float la = Luminance(a), lb = Luminance(b);
  if (la < lb) std::swap(la, lb);
  // The added 0.05 keeps the divisor above zero: white on black gives 1.05 / 0.05 = 21.
  return (la + 0.05f) / (lb + 0.05f);
}

Color BlendOver(Color under, Color over) {
  const float a = Clamp01(over.a);
  return {under.r + (over.r - under.r) * a, under.g + (over.g - under.g) * a, under.b + (over.b - under.b) * a, 1};
}

}  // namespace engine
