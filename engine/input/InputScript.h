#pragma once
// Timed touches for headless runs (`lanternfield --headless --input FILE`). One gesture per line,
// started when the game has run for the given seconds; points are screen pixels (the screen is a
// 1080 x 1920 portrait phone unless set otherwise):
//
//   # seconds  gesture   arguments
//   4.0        tap       540 960
//   5.0        drag      300 1200  420 1200  [steps]
//   6.0        press     300 1200
//   6.1        move      320 1200
//   6.2        release
//   9.0        quit
//
// Lines must come in time order; '#' starts a comment. A tap holds the finger down for
// kTapHoldFrames frames, as a player's finger does, then lifts it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Engine;

// Frames from a scripted tap's press to its release (50 ms at 120 frames a second).
inline constexpr int kTapHoldFrames = 6;

struct InputScriptStep {
  enum class Kind { Press, Move, Release, Tap, Drag, Quit };
  double at = 0;
  Kind kind = Kind::Tap;
  Vec2 from;
  Vec2 to;
  int steps = 6;
  int line = 0;
};

// Throws std::invalid_argument naming `source` and the line of the first malformed step.
std::vector<InputScriptStep> ParseInputScript(const std::string& text, const std::string& source);
std::vector<InputScriptStep> ReadInputScript(const std::string& path);

// Plays the steps through the scripted input provider as game time passes; owns its frame hook.
class InputScriptPlayer {
 public:
  InputScriptPlayer(Engine& engine, std::vector<InputScriptStep> steps);
  ~InputScriptPlayer();
  InputScriptPlayer(const InputScriptPlayer&) = delete;
  InputScriptPlayer& operator=(const InputScriptPlayer&) = delete;
  bool finished() const { return next_ >= steps_.size(); }

 private:
  void Play();
  Engine& engine_;
  std::vector<InputScriptStep> steps_;
  std::size_t next_ = 0;
  int hook_ = 0;
};

}  // namespace engine
