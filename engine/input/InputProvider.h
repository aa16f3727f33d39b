#pragma once
// Where input comes from: the scripted provider (tests, headless runs) or the desktop window.
// Once a frame, in the Input stage, the provider reports every contact it knows of; the input
// state turns the difference to the last frame into touch phases.
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Keys.h"

namespace engine {

struct Contact {
  int id = 0;
  Vec2 position;
  bool pressed = false;   // false: lifted this frame (reported once, then dropped)
  bool canceled = false;  // the system took the touch away
};

class InputProvider {
 public:
  virtual ~InputProvider() = default;
  // Fills `contacts` with the contacts of this frame.
  virtual void Sample(std::vector<Contact>& contacts) = 0;
  // Fills `pressed` with the keys that went down since the last frame; called after Sample. A
  // provider without keys reports none.
  virtual void SampleKeys(std::vector<KeyCode>& pressed) { pressed.clear(); }
};

}  // namespace engine
