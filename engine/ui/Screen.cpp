/*
 * Keeps the screen size in a service of the current engine; a zero or negative side is stored as
 * 1.
 */
#include "engine/ui/Screen.h"

#include "engine/core/Engine.h"

namespace engine::Screen {

ScreenState& State() { return Engine::Current().Service<ScreenState>(); }
int width() { return State().width; }
int height() { return State().height; }

void SetResolution(int w, int h) {
  ScreenState& s = State();
  s.width = w > 0 ? w : 1;
  s.height = h > 0 ? h : 1;
}

}  // namespace engine::Screen
