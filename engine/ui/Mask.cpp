/*
 * Tests a screen point against the mask's rectangle; without a RectTransform it clips nothing and
 * accepts every point.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

bool Mask::Contains(Vec2 screenPoint) const {
  const RectTransform* rt = transform()->asRect();
  return !rt || RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint);
}

}  // namespace engine
