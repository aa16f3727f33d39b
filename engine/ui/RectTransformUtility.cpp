#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::RectTransformUtility {

std::optional<Vec2> ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vec2 screen) {
  const Canvas* canvas = rt.gameObject()->GetComponentInParent<Canvas>();
  if (!canvas) return std::nullopt;
  // A rect scaled to nothing (a popup shrunk away) covers no point; without this check the
  // missing inverse would map every point into it.
  const Vec3 x = rt.TransformVector({1, 0, 0});
  const Vec3 y = rt.TransformVector({0, 1, 0});
  if (std::abs(x.x * y.y - x.y * y.x) < 1e-12f) return std::nullopt;
  Vec3 world = canvas->ScreenToWorldPoint(screen);
  Vec3 local = rt.InverseTransformPoint({world.x, world.y, rt.position().z});
  return local.xy();
}

bool RectangleContainsScreenPoint(const RectTransform& rt, Vec2 screen) {
  auto local = ScreenPointToLocalPointInRectangle(rt, screen);
  return local && rt.rect().Contains(*local);
}

Vec2 WorldToScreenPoint(const RectTransform& rt, Vec3 world) {
  const Canvas* canvas = rt.gameObject()->GetComponentInParent<Canvas>();
  return canvas ? canvas->WorldToScreenPoint(world) : world.xy();
}

}  // namespace engine::RectTransformUtility
