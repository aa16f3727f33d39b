/*
 * Turns the contacts a provider reports into touches with phases, and derives the mouse button
 * from the first touch. Sample runs once in the Input stage and compares the new contacts with the
 * fingers tracked from the last frame; the functions in the Input namespace then read its results,
 * which stay the same until the next sample. The state is a service of the current engine.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"

namespace engine {

InputState::InputState() : provider_(std::make_shared<ScriptedInput>()) {
  Engine::Current().AddStageHook(FrameStage::Input, [this] { Sample(); });
}

void InputState::Sample() {
  contacts_.clear();
  keysDown_.clear();
  if (provider_) {
    provider_->Sample(contacts_);
    provider_->SampleKeys(keysDown_);
  }
  bool multi = Engine::Current().app.multiTouchEnabled;
  bool wasHeld = buttonHeld_;

  std::vector<Touch> now;
  std::vector<Tracked> next;
  // A counted finger holds the single-touch place even in the frame it lifts, so with multi-touch
  // off a finger that lands in that same frame is ignored.
  bool anyCounted = std::any_of(tracked_.begin(), tracked_.end(),
                                [](const Tracked& t) { return t.counted; });
  for (const Contact& c : contacts_) {
    auto it = std::find_if(tracked_.begin(), tracked_.end(),
                           [&](const Tracked& t) { return t.id == c.id; });
    Touch t;
    t.fingerId = c.id;
    t.position = c.position;
    bool counted;
    if (it == tracked_.end()) {
      if (!c.pressed) continue;  // pressed and lifted between two frames: too short to see
      counted = multi || !anyCounted;
      anyCounted = anyCounted || counted;
      t.phase = TouchPhase::Began;
    } else {
      // Decided once, when the finger lands: switching multi-touch on later does not bring an
      // ignored finger in.
      counted = it->counted;
      t.deltaPosition = c.position - it->position;
      if (!c.pressed)
        t.phase = c.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
      else
        t.phase = t.deltaPosition == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    }
    // Ignored fingers are tracked too, or they would look newly landed in the next frame. Lifted
    // ones are left out, which ends their tracking.
    if (c.pressed) next.push_back({c.id, c.position, counted});
    if (counted) now.push_back(t);
  }
  // A finger the provider stopped reporting has ended.
  for (const Tracked& t : tracked_) {
    bool reported = std::any_of(contacts_.begin(), contacts_.end(),
                                [&](const Contact& c) { return c.id == t.id; });
    // Ends at the last known position. An ignored finger disappears without a touch, as it never
    // began one.
    if (!reported && t.counted) now.push_back({t.id, t.position, {}, TouchPhase::Ended, 1});
  }
  tracked_ = std::move(next);
  touches_ = std::move(now);

  const Touch* first = touches_.empty() ? nullptr : &touches_.front();
  // With no touches the pointer stays where it last was.
  if (first) mousePosition_ = first->position;
  bool held = first && first->phase != TouchPhase::Ended && first->phase != TouchPhase::Canceled;
  // Down and up are the edges between the last frame's held state and this one's, so each lasts a
  // single frame.
  buttonDown_ = held && !wasHeld;
  buttonUp_ = wasHeld && !held;
  buttonHeld_ = held;
}

namespace Input {

InputState& State() { return Engine::Current().Service<InputState>(); }
int touchCount() { return static_cast<int>(State().touches().size()); }

Touch GetTouch(int index) {
  const auto& t = State().touches();
  if (index < 0 || index >= static_cast<int>(t.size()))
    throw std::out_of_range("GetTouch(" + std::to_string(index) + "): there are " +
                            std::to_string(t.size()) + " touches this frame");
  return t[static_cast<std::size_t>(index)];
}

Vec2 mousePosition() { return State().mousePosition(); }
// Buttons other than 0 do not exist here and read as false.
bool GetMouseButtonDown(int button) { return button == 0 && State().buttonDown(); }
bool GetMouseButton(int button) { return button == 0 && State().buttonHeld(); }
bool GetMouseButtonUp(int button) { return button == 0 && State().buttonUp(); }
bool GetKeyDown(KeyCode key) {
  const auto& keys = State().keysDown();
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}
bool multiTouchEnabled() { return Engine::Current().app.multiTouchEnabled; }
void SetMultiTouchEnabled(bool on) { Engine::Current().app.multiTouchEnabled = on; }
void SetProvider(std::shared_ptr<InputProvider> provider) { State().SetProvider(std::move(provider)); }

ScriptedInput& Scripted() {
  InputState& s = State();
  // An installed scripted provider is returned as it is, so gestures already queued on it are
  // kept. Any other provider, or none, is replaced by a new one.
  if (auto* p = dynamic_cast<ScriptedInput*>(s.provider())) return *p;
  auto p = std::make_shared<ScriptedInput>();
  ScriptedInput& ref = *p;
  s.SetProvider(std::move(p));
  return ref;
}

}  // namespace Input
}  // namespace engine
