#pragma once
// Input: the touches and the pointer of this frame, sampled in the Input stage from the
// current provider (scripted by default, so headless runs and tests need nothing else).
// The mouse is the first finger: its button 0 is down, held and up with it. With multi-touch
// off only the first finger counts; others that join while it is down are ignored.
#include <memory>
#include <vector>

#include "engine/input/InputProvider.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/Touch.h"

namespace engine {

// The per-engine state behind the Input functions.
class InputState {
 public:
  InputState();
  InputState(const InputState&) = delete;
  InputState& operator=(const InputState&) = delete;

  void SetProvider(std::shared_ptr<InputProvider> p) { provider_ = std::move(p); }
  InputProvider* provider() const { return provider_.get(); }
  // Reads the provider and works out the phases; runs in the Input stage.
  void Sample();

  const std::vector<Touch>& touches() const { return touches_; }
  Vec2 mousePosition() const { return mousePosition_; }
  bool buttonDown() const { return buttonDown_; }
  bool buttonHeld() const { return buttonHeld_; }
  bool buttonUp() const { return buttonUp_; }
  const std::vector<KeyCode>& keysDown() const { return keysDown_; }

 private:
  struct Tracked {
    int id;
    Vec2 position;
    bool counted;  // false for a finger ignored while multi-touch is off
  };
  std::shared_ptr<InputProvider> provider_;
  std::vector<Contact> contacts_;
  std::vector<Tracked> tracked_;
  std::vector<Touch> touches_;
  Vec2 mousePosition_;
  bool buttonDown_ = false, buttonHeld_ = false, buttonUp_ = false;
  std::vector<KeyCode> keysDown_;
};

namespace Input {
InputState& State();
int touchCount();
// Throws std::out_of_range past touchCount().
Touch GetTouch(int index);
Vec2 mousePosition();
bool GetMouseButtonDown(int button);
bool GetMouseButton(int button);
bool GetMouseButtonUp(int button);
// The key went down in this frame.
bool GetKeyDown(KeyCode key);
bool multiTouchEnabled();
void SetMultiTouchEnabled(bool on);
void SetProvider(std::shared_ptr<InputProvider> provider);
// The scripted provider, installed in place of any other on first use.
ScriptedInput& Scripted();
}  // namespace Input

}  // namespace engine
