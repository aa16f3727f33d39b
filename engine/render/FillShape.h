#pragma once
// The part of an image's rectangle that a filled image shows, in unit coordinates (0..1, y
// up), as a fan around its first point: a strip for the straight fills, a pie for the radial
// ones. A whole image is the full square.
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"

namespace engine {

std::vector<Vec2> FillShape(Image::Type type, Image::FillMethod method, int origin, bool clockwise,
                            float amount);

}  // namespace engine
