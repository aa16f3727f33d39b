#pragma once
// The game in a desktop window: SDL draws the scene tree each frame, the mouse is the finger
// and the mixer plays the sounds. Game code never sees SDL; it only meets the engine's input
// provider, audio backend and screen size.
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/FramePacer.h"

namespace engine {
class SdlWindow;
class SdlRenderer;
class SdlInput;
struct Picture;
struct LegibilityFinding;
}  // namespace engine

namespace app {

class DesktopGame {
 public:
  // Opens the window (settings "window.width" and "window.height", portrait 540 x 960 by
  // default; "render.driver" picks the renderer) and plugs drawing, input and sound into `eng`.
  // Throws engine::WindowError without a display, StartupError for a wrong "render.driver".
  explicit DesktopGame(engine::Engine& eng);
  ~DesktopGame();
  DesktopGame(const DesktopGame&) = delete;
  DesktopGame& operator=(const DesktopGame&) = delete;

  // Runs frames on the real clock until the game quits or `seconds` passed (none: until it
  // quits): at the frame rate while something moves, a few a second at rest.
  void Run(double seconds = -1);
  // Hands the window's waiting events to the engine; call before each Tick.
  void PumpEvents();
  // Sleeps after a frame that took `frameSeconds`: at the frame rate while the picture changes
  // or a finger is down, else until an event comes or the engine's next timer is due.
  void WaitForNextFrame(double frameSeconds);
  // The next frame presents even when its picture is the one on screen.
  void RequestRepaint() { pacer_.RequestRepaint(); }
  // How many frames were presented; a game at rest presents none.
  long long presents() const { return pacer_.presents(); }
  // Draws the scene as it stands once more and returns that frame.
  engine::Picture Screenshot();
  // What the theme's checks find on the frame drawn last: texts below the theme's contrast
  // against what is drawn behind them, buttons with neither icon nor label, texts set outside
  // their rectangles or over each other, and buttons outside the window or over each other.
  std::vector<engine::LegibilityFinding> CheckLastFrame();
  // Gives the window this drawable size, as a player dragging its corner does; false when the
  // display did not apply it within two seconds.
  bool Resize(int width, int height);
  bool vsync() const;

 private:
  engine::Engine& eng_;
  std::unique_ptr<engine::SdlWindow> window_;
  std::unique_ptr<engine::SdlRenderer> renderer_;
  std::shared_ptr<engine::SdlInput> input_;
  engine::FramePacer pacer_;
  int hook_ = 0;
};

// Configures the engine, opens the window and runs frames on the real clock until the game
// quits (or `seconds` passed): at the frame rate while something moves, a few a second at
// rest. Returns the exit code; without a display it says so and returns 1.
int RunDesktop(engine::Engine& eng);

}  // namespace app
