/*
 * Turns SDL events into one contact and a list of keys that the engine samples frame by frame.
 * Handle records each event, going through Press and Release for the contact; Sample and
 * SampleKeys later hand the gathered state over and reset what has been reported. source_ says
 * which device owns the contact, so the mouse and a finger cannot drive it at once.
 */
#include "engine/input/sdl/SdlInput.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/ui/Screen.h"

namespace engine {

Vec2 SdlInput::FromWindow(int x, int y, std::uint32_t windowId) const {
  // Window coordinates are points; the screen is the drawable's pixels (they differ on high-DPI displays).
  float sx = 1, sy = 1;
  // An unknown window, or one with no size, leaves the scale at 1 and avoids a division by zero.
  if (SDL_Window* w = SDL_GetWindowFromID(windowId)) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    if (ww > 0 && wh > 0) {
      sx = static_cast<float>(Screen::width()) / static_cast<float>(ww);
      sy = static_cast<float>(Screen::height()) / static_cast<float>(wh);
    }
  }
  // SDL counts y downwards from the top, so it is flipped: in a 600-point window on a 1200-pixel
  // screen, y = 150 scales to 300 and becomes 900.
  return {static_cast<float>(x) * sx, static_cast<float>(Screen::height()) - static_cast<float>(y) * sy};
}

// SDL gives finger positions as fractions of the window, so the screen size alone scales them: y =
// 0.25 on 1000 pixels becomes 750.
Vec2 SdlInput::FromTouch(float x, float y) const {
  return {x * static_cast<float>(Screen::width()), (1 - y) * static_cast<float>(Screen::height())};
}

void SdlInput::Press(Vec2 p) {
  position_ = p;
  pressPosition_ = p;
  down_ = true;
  pressedSinceSample_ = true;
  releasePending_ = false;
}

void SdlInput::Release(Vec2 p) {
  position_ = p;
  down_ = false;
  releasePending_ = true;
  // Frees the contact for either device. pressedSinceSample_ is left alone, so Sample can still
  // report a press that ended before it ran.
  source_ = Source::None;
}

void SdlInput::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      engine_.RequestQuit();
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: engine_.NotifyFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: engine_.NotifyFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED:
          // minimised_ lets one notice through per change: RESTORED and SHOWN may both arrive, and
          // the second finds the flag already cleared.
          if (!minimised_) engine_.NotifyPause(true);
          minimised_ = true;
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
          if (minimised_) engine_.NotifyPause(false);
          minimised_ = false;
          break;
        case SDL_WINDOWEVENT_CLOSE: engine_.RequestQuit(); break;
        default: break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      // SDL also sends touches as made-up mouse events; taking those too would handle the same
      // finger twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      if (source_ == Source::None) {
        source_ = Source::Mouse;
        Press(FromWindow(e.button.x, e.button.y, e.button.windowID));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      if (source_ == Source::Mouse) Release(FromWindow(e.button.x, e.button.y, e.button.windowID));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      if (source_ == Source::Mouse) position_ = FromWindow(e.motion.x, e.motion.y, e.motion.windowID);
      break;
    case SDL_KEYDOWN:
      if (e.key.repeat) break;
      if (e.key.keysym.sym == SDLK_LEFT) keys_.push_back(KeyCode::LeftArrow);
      if (e.key.keysym.sym == SDLK_RIGHT) keys_.push_back(KeyCode::RightArrow);
      break;
    case SDL_FINGERDOWN:
      if (source_ == Source::None) {
        source_ = Source::Finger;
        finger_ = e.tfinger.fingerId;
        Press(FromTouch(e.tfinger.x, e.tfinger.y));
      }
      break;
    case SDL_FINGERMOTION:
      if (source_ == Source::Finger && e.tfinger.fingerId == finger_) position_ = FromTouch(e.tfinger.x, e.tfinger.y);
      break;
    case SDL_FINGERUP:
      if (source_ == Source::Finger && e.tfinger.fingerId == finger_) Release(FromTouch(e.tfinger.x, e.tfinger.y));
      break;
    default: break;
  }
}

void SdlInput::Sample(std::vector<Contact>& contacts) {
  contacts.clear();
  if (down_ || pressedSinceSample_) {
    // A touch begins where it was pressed, however far it moved before the frame saw it; a tap
    // shorter than a frame still shows as Began on this frame and Ended on the next, and a drag
    // that short ends where it was let go, so it stays a swipe.
    contacts.push_back(Contact{0, pressedSinceSample_ ? pressPosition_ : position_, true, false});
    pressedSinceSample_ = false;
    // Returning here keeps releasePending_ for the next call, so press and release land in
    // different frames.
    return;
  }
  if (releasePending_) {
    contacts.push_back(Contact{0, position_, false, false});
    releasePending_ = false;
  }
}

void SdlInput::SampleKeys(std::vector<KeyCode>& pressed) {
  pressed = std::move(keys_);
  // A moved-from vector has unspecified contents, so it is emptied explicitly.
  keys_.clear();
}

}  // namespace engine
