#pragma once
// SdlWindow: the desktop window and its renderer, with SDL's video, image and font parts set up
// for as long as it lives. Opening fails with a message the player can act on when there is no
// display.
#include <stdexcept>
#include <string>

#include "engine/render/RenderDriver.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class WindowError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SdlWindow {
 public:
  struct Options {
    std::string title = "Lanternfield";
    int width = 540;
    int height = 960;
    bool resizable = true;
    bool vsync = true;
    RenderDriver driver = RenderDriver::Auto;
  };
  // Throws WindowError when SDL cannot open a window (no display, no video driver).
  explicit SdlWindow(const Options& options);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // True when presenting waits for the display's refresh.
  bool vsync() const { return vsync_; }
  // The refresh rate of the display the window is on, in Hz; 0 when the display does not say.
  double refreshRate() const;
  unsigned windowId() const;
  // What the window draws with: software or accelerated.
  RenderDriver driver() const { return driver_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool vsync_ = false;
  RenderDriver driver_ = RenderDriver::Accelerated;
  bool ttf_ = false;
  bool img_ = false;
};

}  // namespace engine
