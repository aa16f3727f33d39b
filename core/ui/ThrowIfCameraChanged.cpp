/*
 * Keeps the local scale found in Awake and throws each frame it lies 1e-5 or more away.
 */
#include "core/ui/ThrowIfCameraChanged.h"

#include <stdexcept>

#include "engine/core/Transform.h"

void ThrowIfCameraChanged::Awake() { _lastScale = transform()->localScale(); }

void ThrowIfCameraChanged::Update() {
  engine::Vec3 d = transform()->localScale() - _lastScale;
  if (d.x * d.x + d.y * d.y + d.z * d.z >= 1e-10f) throw std::runtime_error("SKALA SIĘ ZMIENIŁA!");
}
