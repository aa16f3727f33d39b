#pragma once
// ThrowIfCameraChanged: a development guard on the camera rig: its scale must never change
// after start-up, and when it does every frame reports an error until it is put back.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ThrowIfCameraChanged : public engine::Component {
 public:
  engine::Vec3 _lastScale;

  void Awake() override;
  void Update() override;
};
