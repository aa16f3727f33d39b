#pragma once
// Camera: an orthographic view of the world that fills the screen. It converts between screen
// pixels (origin bottom-left) and world units; its depth orders cameras (higher draws later,
// on top). Disabling the component switches the camera off.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Component {
 public:
  Camera();
  ~Camera() override;
  // Half the height of the view in world units.
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float s) { orthographicSize_ = s > 0 ? s : orthographicSize_; }
  float depth() const { return depth_; }
  void SetDepth(float d) { depth_ = d; }

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  // x and y in pixels; z is the distance in front of the camera, kept as given.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;

  // The first enabled camera of an active object tagged "MainCamera", or none.
  static Camera* main();
  // Every enabled camera of an active object, lowest depth first.
  static std::vector<Camera*> allCameras();

 private:
  float orthographicSize_ = 5;
  float depth_ = 0;
};

}  // namespace engine
