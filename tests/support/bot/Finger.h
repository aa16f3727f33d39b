#pragma once
// The player bot's hand on the game and its sense of time: a finger that taps and drags at
// screen points (pixels, origin bottom-left) and frames that pass. Headless it is the scripted
// input and the test engine's frames; in the window it is the window's own mouse events.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace testsupport::bot {

class Finger {
 public:
  virtual ~Finger() = default;
  // A finger's tap: down, held for a few frames as a player's is, and up; returns once it is up.
  virtual void Tap(engine::Vec2 at) = 0;
  // Down at `from`, moved over a few frames to `to`, up there.
  virtual void Drag(engine::Vec2 from, engine::Vec2 to) = 0;
  // Lets `n` frames pass.
  virtual void Frames(int n) = 0;
  // Keeps a picture of the screen as it stands under `name` (a file name); false where no
  // picture can be taken (headless).
  virtual bool Screenshot(const std::string& name) = 0;

 protected:
  // The points a drag goes through, `from` and `to` included.
  static std::vector<engine::Vec2> DragPath(engine::Vec2 from, engine::Vec2 to, int moves = 10) {
    std::vector<engine::Vec2> path;
    for (int i = 0; i <= moves; ++i) {
      const float f = static_cast<float>(i) / static_cast<float>(moves);
      path.push_back({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
    }
    return path;
  }
};

// The finger of a headless game: the engine's scripted input, frames stepped by `step`.
class ScriptedFinger final : public Finger {
 public:
  explicit ScriptedFinger(std::function<void()> step) : step_(std::move(step)) {}
  void Tap(engine::Vec2 at) override;
  void Drag(engine::Vec2 from, engine::Vec2 to) override;
  void Frames(int n) override {
    for (int i = 0; i < n; ++i) step_();
  }
  bool Screenshot(const std::string&) override { return false; }

 private:
  void PlayQueued();
  std::function<void()> step_;
};

}  // namespace testsupport::bot
