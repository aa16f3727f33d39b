#pragma once
// Screen-point questions about UI rectangles, answered through the rectangle's canvas.
#include <optional>

#include "engine/core/Math.h"

namespace engine {

class RectTransform;

namespace RectTransformUtility {
// The screen point in the rectangle's local space; none when it is on no canvas.
std::optional<Vec2> ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vec2 screen);
bool RectangleContainsScreenPoint(const RectTransform& rt, Vec2 screen);
// Where a world point of the rectangle's canvas shows on the screen.
Vec2 WorldToScreenPoint(const RectTransform& rt, Vec3 world);
}  // namespace RectTransformUtility

}  // namespace engine
