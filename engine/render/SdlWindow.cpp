#include "engine/render/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace engine {

SdlWindow::SdlWindow(const Options& o) {
  // The mouse stands in for the finger; touches reach us as touches, not as a second mouse.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw WindowError(std::string("cannot open a window: ") + SDL_GetError() +
                      " (is there a display? run with --headless to play without a window)");
  // SDL falls back to drawing off screen when it finds no display; a player would see nothing,
  // so that only counts when it was asked for (the window tests ask for nothing of the sort).
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) &&
      !(asked && std::strcmp(asked, driver) == 0)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw WindowError("cannot open a window: there is no display (DISPLAY and WAYLAND_DISPLAY are not set); "
                      "run with --headless to play without a window");
  }
  Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI | (o.resizable ? SDL_WINDOW_RESIZABLE : 0);
  window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
  if (!window_) {
    std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw WindowError("cannot open a window: " + why + " (run with --headless to play without a window)");
  }
  const bool gpu = o.driver == RenderDriver::Auto && HasGpuRenderNode();
  const RenderDriver chosen = ChooseRenderDriver(o.driver, gpu);
  const Uint32 vsync = o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  if (chosen == RenderDriver::Software) {
    // The software renderer draws into the window's surface, which SDL would otherwise present
    // through an OpenGL texture: the very driver this choice keeps out.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | vsync);
  } else {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
  }
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    std::string why = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw WindowError("cannot draw into the window: " + why);
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    driver_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0 ? RenderDriver::Software : RenderDriver::Accelerated;
  }
  std::string why = o.driver != RenderDriver::Auto ? "as render.driver asks"
                    : gpu                          ? "render.driver auto: the machine has a GPU render node"
                                                   : "render.driver auto: the machine shows no GPU render node";
  Log::Info(std::string("the window draws with SDL's ") + (info.name ? info.name : "unnamed") + " renderer (" + why + ")");
  ttf_ = TTF_Init() == 0;
  img_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
}

SdlWindow::~SdlWindow() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (img_) IMG_Quit();
  if (ttf_) TTF_Quit();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

unsigned SdlWindow::windowId() const { return SDL_GetWindowID(window_); }

double SdlWindow::refreshRate() const {
  SDL_DisplayMode mode{};
  if (SDL_GetWindowDisplayMode(window_, &mode) != 0) return 0;
  return mode.refresh_rate > 0 ? mode.refresh_rate : 0;
}

}  // namespace engine
