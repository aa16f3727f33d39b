#include "tests/support/bot/Finger.h"

#include "engine/input/Input.h"

namespace testsupport::bot {

namespace {
// A held tap lasts as long as a quick player's; the bag bar and the popups see it whole.
constexpr int kHeldFrames = 6;
// Beyond this the input has not been played: the engine stopped taking frames.
constexpr int kMaxFrames = 600;
}  // namespace

void ScriptedFinger::PlayQueued() {
  auto& input = engine::Input::Scripted();
  for (int i = 0; i < kMaxFrames && !input.Idle(); ++i) step_();
}

void ScriptedFinger::Tap(engine::Vec2 at) {
  auto& input = engine::Input::Scripted();
  input.Press(at);
  input.Wait(kHeldFrames);
  input.Release();
  PlayQueued();
}

void ScriptedFinger::Drag(engine::Vec2 from, engine::Vec2 to) {
  auto& input = engine::Input::Scripted();
  input.Press(from);
  input.Wait(2);
  for (engine::Vec2 p : DragPath(from, to)) {
    input.MoveTo(p);
    input.Wait(1);
  }
  input.Wait(2);
  input.Release();
  PlayQueued();
}

}  // namespace testsupport::bot
