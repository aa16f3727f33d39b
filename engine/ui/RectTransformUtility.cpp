#include "engine/ui/RectTransformUtility.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::RectTransformUtility {

std::optional<Vec2> ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vec2 screen) {
  const Canvas* canvas = rt.gameObject()->GetComponentInParent<Canvas>();
  if (!canvas) return std::nullopt;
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
