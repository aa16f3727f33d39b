/*
 * Moves both images down by the same distance each frame, then wraps at most one of them. The wrap
 * measures from the other image after its move, so the overlap does not depend on the frame rate.
 */
#include "core/ui/VerticalScroll.h"

#include <cmath>

#include "engine/core/Time.h"

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Moves down along the image's own axes (its rotation, not its scale).
void MoveDown(engine::RectTransform& r, float distance) {
  // At a z angle of 0 the step is (0, -distance); at 90 degrees it is (distance, 0).
  float a = r.eulerAngles().z * kDegToRad;
  engine::Vec3 down{std::sin(a) * distance, -std::cos(a) * distance, 0};
  r.SetPosition(r.position() + down);
}

// Puts `image` on top of `other`, overlapping it a little.
void PlaceAbove(engine::RectTransform& image, const engine::RectTransform& other) {
  engine::Vec3 p = other.localPosition();
  // With the other at y -50 and 1000 high, the image lands at -50 + 1000 - 190 = 760.
  image.SetLocalPosition({p.x, p.y + other.rect().height - VerticalScroll::kOverlap, p.z});
  image.SetEulerAngles(other.eulerAngles());
}
}  // namespace

void VerticalScroll::Start() {
  if (auto* second = secondImage.get()) originalSkyPosition = second->position();
}

void VerticalScroll::Update() {
  auto* first = firstImage.get();
  auto* second = secondImage.get();
  if (!is_animating || !first || !second) return;
  const float distance = scrollSpeed * engine::Time::deltaTime();
  MoveDown(*first, distance);
  MoveDown(*second, distance);
  if (first->localPosition().y < -first->rect().height) {
    PlaceAbove(*first, *second);
  } else if (second->localPosition().y < -second->rect().height) {
    PlaceAbove(*second, *first);
  }
}
