/*
 * Adds _xSpeed times the frame's time to the z angle each frame and sets the x and y angles to
 * zero.
 */
#include "core/ui/ImageScroller.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void ImageScroller::Start() { _image = GetComponent<engine::Image>(); }

void ImageScroller::Update() {
  float z = std::fmod(transform()->eulerAngles().z, 360.0f);
  // fmod keeps the sign, so -30 becomes 330 here.
  if (z < 0) z += 360.0f;
  transform()->SetEulerAngles({0, 0, z + _xSpeed * engine::Time::deltaTime()});
}
