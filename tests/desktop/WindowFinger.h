#pragma once
// The player bot's finger in the game's window: the window's own mouse events, the frames of the
// game in its window, and screenshots kept as the window tests keep theirs.
#include <SDL2/SDL.h>

#include <cmath>
#include <functional>
#include <string>

#include "app/DesktopRunner.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Screen.h"
#include "tests/desktop/KeptFrames.h"
#include "tests/support/bot/Finger.h"

namespace testsupport {

class WindowFinger final : public bot::Finger {
 public:
  WindowFinger(app::DesktopGame& game, std::function<void(int)> frames) : game_(game), frames_(std::move(frames)) {}

  void Tap(engine::Vec2 at) override {
    Mouse(SDL_MOUSEBUTTONDOWN, at);
    frames_(6);
    Mouse(SDL_MOUSEBUTTONUP, at);
    frames_(2);
  }
  void Drag(engine::Vec2 from, engine::Vec2 to) override {
    Mouse(SDL_MOUSEBUTTONDOWN, from);
    frames_(2);
    for (engine::Vec2 p : DragPath(from, to)) {
      Mouse(SDL_MOUSEMOTION, p);
      frames_(1);
    }
    frames_(2);
    Mouse(SDL_MOUSEBUTTONUP, to);
    frames_(2);
  }
  void Frames(int n) override { frames_(n); }
  bool Screenshot(const std::string& name) override {
    return engine::SdlRenderer::Save(game_.Screenshot(), Shot(name.c_str()));
  }

 private:
  // The window's y runs downwards from its top edge; the game's screen points upwards.
  static void Mouse(Uint32 type, engine::Vec2 at) {
    SDL_Event e{};
    e.type = type;
    const int x = static_cast<int>(std::lround(at.x));
    const int y = static_cast<int>(std::lround(static_cast<float>(engine::Screen::height()) - at.y));
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.state = SDL_BUTTON_LMASK;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    SDL_PushEvent(&e);
  }

  app::DesktopGame& game_;
  std::function<void(int)> frames_;
};

}  // namespace testsupport
