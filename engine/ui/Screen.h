#pragma once
// The size of the screen in pixels. Headless runs and tests use a portrait phone; the desktop
// window sets its own size at start-up.
#include "engine/core/Math.h"

namespace engine {

struct ScreenState {
  int width = 1080;
  int height = 1920;
  float dpi = 440;
};

namespace Screen {
ScreenState& State();
int width();
int height();
void SetResolution(int width, int height);
}  // namespace Screen

}  // namespace engine
