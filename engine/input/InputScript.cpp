/*
 * Reads timed gestures from text and plays them through the scripted input provider. Parsing turns
 * each line into a step and throws at the first bad one, so a script is taken whole or not at all.
 * The player hooks into the Input stage, starts steps whose time has come and expands taps and
 * drags into single presses, moves, waits and releases.
 */
#include "engine/input/InputScript.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace engine {

namespace {

[[noreturn]] void Fail(const std::string& source, int line, const std::string& what) {
  throw std::invalid_argument(source + ":" + std::to_string(line) + ": " + what);
}

Vec2 ReadPoint(std::istringstream& in, const std::string& source, int line) {
  float x = 0, y = 0;
  if (!(in >> x >> y)) Fail(source, line, "expected a point: x y");
  return {x, y};
}

}  // namespace

std::vector<InputScriptStep> ParseInputScript(const std::string& text, const std::string& source) {
  std::vector<InputScriptStep> steps;
  std::istringstream lines(text);
  std::string raw;
  int number = 0;
  double last = 0;
  while (std::getline(lines, raw)) {
    ++number;
    // Cut before anything is read, so a comment may also follow a gesture on the same line.
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream in(raw);
    InputScriptStep step;
    step.line = number;
    std::string gesture;
    if (!(in >> step.at)) {
      std::string rest;
      // The failed read has spoiled the first stream, so a fresh one tells a blank line from one
      // that starts with something other than a number.
      if (std::istringstream(raw) >> rest) Fail(source, number, "expected the seconds at which the gesture starts");
      continue;  // blank or comment
    }
    // Equal times are allowed and play in line order. As the last time starts at 0, a negative
    // first time is refused too.
    if (step.at < last) Fail(source, number, "steps must come in time order");
    last = step.at;
    if (!(in >> gesture)) Fail(source, number, "expected a gesture after the seconds");
    using K = InputScriptStep::Kind;
    if (gesture == "tap") {
      step.kind = K::Tap;
      step.from = ReadPoint(in, source, number);
    } else if (gesture == "press") {
      step.kind = K::Press;
      step.from = ReadPoint(in, source, number);
    } else if (gesture == "move") {
      step.kind = K::Move;
      step.from = ReadPoint(in, source, number);
    } else if (gesture == "release") {
      step.kind = K::Release;
    } else if (gesture == "drag") {
      step.kind = K::Drag;
      step.from = ReadPoint(in, source, number);
      step.to = ReadPoint(in, source, number);
      int moves = 0;
      // The count may be left out; the step then keeps its default of 6.
      if (in >> moves) {
        if (moves < 1 || moves > 600) Fail(source, number, "a drag takes 1 to 600 steps");
        step.steps = moves;
      }
    } else if (gesture == "quit") {
      step.kind = K::Quit;
    } else {
      Fail(source, number, "unknown gesture '" + gesture + "' (tap, press, move, release, drag, quit)");
    }
    std::string extra;
    // Surplus arguments are an error: "4.0 tap 540 960 7" fails on the 7.
    if (in >> extra) Fail(source, number, "unexpected '" + extra + "'");
    steps.push_back(step);
  }
  return steps;
}

std::vector<InputScriptStep> ReadInputScript(const std::string& path) {
  std::ifstream in(path);
  // A file that cannot be opened raises the same exception type as a malformed script, so callers
  // handle both in one place.
  if (!in) throw std::invalid_argument(path + ": cannot read the input script");
  std::stringstream text;
  text << in.rdbuf();
  return ParseInputScript(text.str(), path);
}

InputScriptPlayer::InputScriptPlayer(Engine& engine, std::vector<InputScriptStep> steps)
    : engine_(engine), steps_(std::move(steps)) {
  hook_ = engine_.AddStageHook(FrameStage::Input, [this] { Play(); });
}

// The hook holds a pointer to this player, so it must go before the player does. The engine has to
// outlive the player for this call.
InputScriptPlayer::~InputScriptPlayer() { engine_.RemoveStageHook(hook_); }

void InputScriptPlayer::Play() {
  // Fetched anew at each call, which also puts the scripted provider back if another was installed
  // meanwhile.
  ScriptedInput& input = Input::Scripted();
  // A gesture waits for the one before it to finish, so a drag is never cut by the next tap.
  while (next_ < steps_.size() && steps_[next_].at <= engine_.time.unscaledTime && input.Idle()) {
    // The step counts as played once it is started, so finished() can be true while its gesture is
    // still running.
    const InputScriptStep& s = steps_[next_++];
    using K = InputScriptStep::Kind;
    switch (s.kind) {
      case K::Tap:
        // A finger rests on the glass for a few frames; a press released in the very next frame
        // is shorter than any player's tap and slips past what waits a frame for the touch.
        input.Press(s.from);
        // With a hold of 6 frames this queues 5 waits between press and release, so the release
        // falls 6 frames after the press.
        input.Wait(kTapHoldFrames - 1);
        input.Release();
        break;
      case K::Press: input.Press(s.from); break;
      case K::Move: input.MoveTo(s.from); break;
      case K::Release: input.Release(); break;
      case K::Drag: {
        std::vector<Vec2> path;
        // Includes both ends, so 6 steps make 7 points: x from 300 to 420 gives 300, 320, 340 and
        // so on up to 420. The first point becomes the press.
        for (int i = 0; i <= s.steps; ++i) {
          const float f = static_cast<float>(i) / static_cast<float>(s.steps);
          path.push_back({s.from.x + (s.to.x - s.from.x) * f, s.from.y + (s.to.y - s.from.y) * f});
        }
        input.Drag(path);
        break;
      }
      case K::Quit: engine_.RequestQuit(); break;
    }
  }
}

}  // namespace engine
