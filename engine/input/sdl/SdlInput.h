#pragma once
// SdlInput: the desktop window's events as the engine sees them. The left mouse button and
// the first finger on a touch screen are the first touch (further fingers are ignored);
// focus and minimising become the engine's focus and pause notices; closing the window quits.
// The left and right arrow keys are reported as keys.
#include <cstdint>
#include <vector>

#include "engine/input/InputProvider.h"

union SDL_Event;

namespace engine {

class Engine;

class SdlInput final : public InputProvider {
 public:
  explicit SdlInput(Engine& eng) : engine_(eng) {}
  // Takes one event of the window; call for every event before the frame runs.
  void Handle(const SDL_Event& e);
  void Sample(std::vector<Contact>& contacts) override;
  void SampleKeys(std::vector<KeyCode>& pressed) override;

 private:
  // Screen pixels (origin bottom-left) from window coordinates.
  Vec2 FromWindow(int x, int y, std::uint32_t windowId) const;
  Vec2 FromTouch(float x, float y) const;
  void Press(Vec2 p);
  void Release(Vec2 p);

  Engine& engine_;
  enum class Source { None, Mouse, Finger } source_ = Source::None;
  std::int64_t finger_ = 0;
  bool down_ = false;
  bool pressedSinceSample_ = false;  // a press the frame has not seen yet, even if already released
  bool releasePending_ = false;
  bool minimised_ = false;
  Vec2 position_;
  Vec2 pressPosition_;  // where the touch began, for a press the frame has not seen yet
  std::vector<KeyCode> keys_;  // went down since the last frame
};

}  // namespace engine
