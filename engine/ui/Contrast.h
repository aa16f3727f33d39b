#pragma once
// How well two colours stand apart, by the usual formula for legible text: relative luminance
// of sRGB colours and their contrast ratio (1 for equal colours, 21 for black on white).
#include "engine/core/Math.h"

namespace engine {

// Relative luminance, 0 (black) to 1 (white); alpha is ignored.
float Luminance(Color c);
// The contrast ratio of two opaque colours, 1..21, in either order.
float ContrastRatio(Color a, Color b);
// `over` laid on the opaque `under` by its alpha; the result is opaque.
Color BlendOver(Color under, Color over);

}  // namespace engine
