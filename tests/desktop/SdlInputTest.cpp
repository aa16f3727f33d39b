// Window events as the game reads them: the mouse and the first finger as the first touch,
// focus, minimising and closing as the engine's notices.
#include "engine/input/sdl/SdlInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/desktop/WindowFixture.h"

using namespace engine;

namespace {

// Hands made-up SDL events straight to the provider, past SDL's own queue, and reads the outcome
// back through the static Input calls and the engine's app flags.
class SdlInputTest : public testsupport::WindowFixture {
 protected:
  std::shared_ptr<SdlInput> provider;
  void SetUp() override {
    WindowFixture::SetUp();
    // A skip in the base SetUp only returns from that function, so this one must check for it and
    // stop as well.
    if (IsSkipped()) return;
    provider = std::make_shared<SdlInput>(*e);
    // Input and the fixture share one provider: what the tests feed into it is what Input reports.
    Input::SetProvider(provider);
  }
  SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event ev{};
    ev.type = type;
    // SDL_Event is a union, so only the member that belongs to the type is filled; `button` has no
    // effect on a motion event.
    if (type == SDL_MOUSEMOTION) {
      ev.motion.windowID = window->windowId();
      ev.motion.x = x;
      ev.motion.y = y;
    } else {
      ev.button.windowID = window->windowId();
      ev.button.button = button;
      ev.button.x = x;
      ev.button.y = y;
    }
    return ev;
  }
  // Finger positions are fractions of the window counted from its top left, not pixels like the
  // mouse's.
  SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event ev{};
    ev.type = type;
    ev.tfinger.fingerId = id;
    ev.tfinger.x = x;
    ev.tfinger.y = y;
    return ev;
  }
  SDL_Event Window(Uint8 what) {
    SDL_Event ev{};
    ev.type = SDL_WINDOWEVENT;
    ev.window.event = what;
    ev.window.windowID = window->windowId();
    return ev;
  }
  // The first touch's phase after the frame that follows `events`, or "none".
  std::string Frame(std::initializer_list<SDL_Event> events) {
    // The whole list is handled before the single step, so its events fall into the same frame.
    for (const auto& ev : events) provider->Handle(ev);
    e.Step();
    if (Input::touchCount() == 0) return "none";
    // The phase's number is the index here, so the order of the names must follow the enum's.
    const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    return names[static_cast<int>(Input::GetTouch(0).phase)];
  }
};

TEST_F(SdlInputTest, TheLeftButtonIsTheFirstTouchWithTheScreenOriginAtTheBottom) {
  EXPECT_EQ(Frame({Mouse(SDL_MOUSEBUTTONDOWN, 50, 30)}), "Began");
  // The y axis is flipped: 30 from the top of a window 200 high is 200 - 30 = 170 from the bottom.
  EXPECT_EQ(Input::GetTouch(0).position, (Vec2{50, 170}));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Frame({}), "Stationary");
  EXPECT_EQ(Frame({Mouse(SDL_MOUSEMOTION, 60, 40)}), "Moved");
  EXPECT_EQ(Input::mousePosition(), (Vec2{60, 160}));
  EXPECT_EQ(Frame({Mouse(SDL_MOUSEBUTTONUP, 70, 40)}), "Ended");
  EXPECT_EQ(Frame({}), "none");
  // Other buttons and motion without a press are no touch.
  EXPECT_EQ(Frame({Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT), Mouse(SDL_MOUSEMOTION, 20, 20)}), "none");
}

TEST_F(SdlInputTest, AClickShorterThanAFrameStillBeginsAndEnds) {
  // Press and release arrive in one frame, yet the release shows only in the next; otherwise the
  // game would never see the click begin.
  EXPECT_EQ(Frame({Mouse(SDL_MOUSEBUTTONDOWN, 50, 50), Mouse(SDL_MOUSEBUTTONUP, 50, 50)}), "Began");
  EXPECT_EQ(Frame({}), "Ended");
  EXPECT_EQ(Frame({}), "none");
}

TEST_F(SdlInputTest, TheFirstFingerIsTheTouchAndLaterFingersAndTheMouseAreIgnoredMeanwhile) {
  EXPECT_EQ(Frame({Finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f)}), "Began");
  // x is 0.25 * 200 = 50 and y is (1 - 0.75) * 200 = 50.
  EXPECT_EQ(Input::GetTouch(0).position, (Vec2{50, 50}));
  EXPECT_EQ(Frame({Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f), Mouse(SDL_MOUSEBUTTONDOWN, 5, 5),
                   Finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f)}),
            "Stationary");
  EXPECT_EQ(Input::touchCount(), 1);
  // The touch belongs to finger 7 by its id, so lifting finger 8 does not end it.
  EXPECT_EQ(Frame({Finger(SDL_FINGERUP, 8, 0.8f, 0.8f)}), "Stationary");
  EXPECT_EQ(Frame({Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f)}), "Moved");
  EXPECT_EQ(Input::GetTouch(0).position, (Vec2{100, 100}));
  EXPECT_EQ(Frame({Finger(SDL_FINGERUP, 7, 0.5f, 0.5f)}), "Ended");
}

TEST_F(SdlInputTest, FocusMinimisingAndClosingReachTheEngine) {
  Frame({Window(SDL_WINDOWEVENT_FOCUS_LOST)});
  e.Step();
  EXPECT_FALSE(e->app.isFocused);
  // Focus and pause are separate flags: both notices come in one frame, and neither undoes the
  // other.
  Frame({Window(SDL_WINDOWEVENT_FOCUS_GAINED), Window(SDL_WINDOWEVENT_MINIMIZED)});
  e.Step();
  EXPECT_TRUE(e->app.isFocused);
  EXPECT_TRUE(e->app.isPaused);
  Frame({Window(SDL_WINDOWEVENT_RESTORED)});
  e.Step();
  EXPECT_FALSE(e->app.isPaused);
  // Nothing so far may have asked to quit, so the SDL_QUIT below is what sets the flag.
  EXPECT_FALSE(e->app.quitRequested);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Frame({quit});
  e.Step();
  EXPECT_TRUE(e->app.quitRequested);
}

}  // namespace
