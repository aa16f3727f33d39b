/*
 * Asks the current event system for everything under a point and keeps the first hit, which the
 * layer test then builds on.
 */
#include "core/ui/RaycastUtilities.h"

#include "engine/ui/EventSystem.h"

namespace RaycastUtilities {

engine::GameObject* Raycast(engine::Vec2 screenPos) {
  engine::EventSystem* events = engine::EventSystem::current();
  if (!events) return nullptr;
  auto hits = events->RaycastAll(screenPos);
  return hits.empty() ? nullptr : hits.front().gameObject;
}

bool PointerIsOverUI(engine::Vec2 screenPos) {
  engine::GameObject* hit = Raycast(screenPos);
  // Only the first hit counts; a "UI" object beneath one of another layer gives false.
  return hit && hit->layer() == UILayer;
}

}  // namespace RaycastUtilities
