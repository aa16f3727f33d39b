/*
 * Maps points between world units and screen pixels by a linear scale around the camera's
 * position, and looks cameras up in a registry that each instance joins when constructed and
 * leaves when destroyed. The two conversions undo each other and read the screen size on every
 * call, so a stored result goes stale once the screen or the camera changes. The camera's rotation
 * plays no part.
 */
#include "engine/ui/Camera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/LiveInstances.h"
#include "engine/ui/Screen.h"

namespace engine {

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const {
  return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec3 c = transform()->position();
  // Size 5 on an 800 by 600 screen: a point 5 units above the camera lands at 5 / 5 * 300 + 300 =
  // 600, the top edge.
  float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
  float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
  return {(world.x - c.x) / halfW * (w / 2) + w / 2, (world.y - c.y) / halfH * (h / 2) + h / 2,
          world.z - c.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  Vec3 c = transform()->position();
  float halfH = orthographicSize_, halfW = orthographicSize_ * aspect();
  float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
  return {c.x + (screen.x - w / 2) / (w / 2) * halfW, c.y + (screen.y - h / 2) / (h / 2) * halfH,
          c.z + screen.z};
}

Camera::Camera() { LiveInstances<Camera>::Add(this); }
Camera::~Camera() { LiveInstances<Camera>::Remove(this); }

Camera* Camera::main() {
  return LiveInstances<Camera>::First(
      [](Camera* c) { return c->enabled() && c->gameObject()->tag() == "MainCamera"; });
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : LiveInstances<Camera>::Found())
    if (c->enabled()) out.push_back(c);
  // Stable, so cameras of equal depth keep their registry order.
  std::stable_sort(out.begin(), out.end(),
                   [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
  return out;
}

}  // namespace engine
