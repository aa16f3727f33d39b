#pragma once
// ScriptedInput: input that tests and headless runs write ahead of time. Every call queues one
// frame (a tap queues two, a drag one per point plus the release), so a test can script a
// gesture and step frames until the provider is idle. Points are screen pixels; the "by
// object" forms aim at the centre of a UI element or of a world object seen by the main
// camera.
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "engine/input/InputProvider.h"

namespace engine {

class GameObject;

class ScriptedInput : public InputProvider {
 public:
  void Press(Vec2 screen, int finger = 0);
  void MoveTo(Vec2 screen, int finger = 0);
  void Release(int finger = 0);
  void Cancel(int finger = 0);
  // A frame in which nothing changes (a held finger stays Stationary).
  void Wait(int frames = 1);
  // Press this frame, release the next.
  void Tap(Vec2 screen, int finger = 0);
  // Press at the first point, one frame per further point, release at the last.
  void Drag(const std::vector<Vec2>& path, int finger = 0);
  // A frame in which the key goes down (and is let go).
  void PressKey(KeyCode key);

  void Press(const GameObject& target, int finger = 0);
  void MoveTo(const GameObject& target, int finger = 0);
  void Tap(const GameObject& target, int finger = 0);
  // From one object to another in `steps` moves.
  void Drag(const GameObject& from, const GameObject& to, int steps = 5, int finger = 0);

  // Where the by-object forms aim.
  static Vec2 ScreenPointOf(const GameObject& target);

  // True when every queued frame has been played.
  bool Idle() const { return frames_.empty(); }
  void Clear() { frames_.clear(); }

  void Sample(std::vector<Contact>& contacts) override;
  void SampleKeys(std::vector<KeyCode>& pressed) override;

 private:
  struct Op {
    enum Kind { Press, Move, Release, Cancel, Wait, Key } kind;
    int finger;
    Vec2 position;
    KeyCode key = KeyCode::LeftArrow;
  };
  void Queue(Op op) { frames_.push_back({op}); }

  std::deque<std::vector<Op>> frames_;
  std::map<int, Vec2> down_;  // fingers held, by id
  std::vector<KeyCode> keys_;  // the keys of the frame Sample played last
};

}  // namespace engine
