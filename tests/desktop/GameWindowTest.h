#pragma once
// The set-up every test of the whole game in a window shares: the virtual display, and a local
// time server so the game's clock answers without the network.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include <SDL2/SDL.h>

#include "app/DesktopRunner.h"
#include "app/GameScenes.h"
#include "core/scenes/LoadingController.h"
#include "engine/core/Clocks.h"
#include "engine/core/Engine.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Screen.h"
#include "progression/GameManager.h"

#include "tests/desktop/VirtualDisplay.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestPeers.h"

namespace testsupport {

// The whole game started in its window from its first scene, as a player starts it; `frames(n)`
// plays n frames. Taken apart with `auto& [t, game, frames] = *window;`.
struct GameInWindow {
  TestEngine t;
  app::DesktopGame game;
  std::function<void(int)> frames;

  // `configure` sets the engine up before the window opens.
  explicit GameInWindow(const std::function<void(TestEngine&)>& configure)
      : game(Configured(t, configure)), frames(Frames(game, t)) {
    app::RegisterGameScenes(*t);
    t->scenes.LoadScene(0);
  }
  // Frames of the game in its window: each pumps the window's events, then steps the engine.
  static std::function<void(int)> Frames(app::DesktopGame& game, TestEngine& t) {
    return [&game, &t](int n) {
      for (int i = 0; i < n; ++i) {
        game.PumpEvents();
        t.Step();
      }
    };
  }

 private:
  static engine::Engine& Configured(TestEngine& t, const std::function<void(TestEngine&)>& configure) {
    if (configure) configure(t);
    return *t;
  }
};

// Every window test runs once in each language the game ships, as the device says.
inline const auto kLanguages = ::testing::Values(std::string("English"), std::string("Polish"));
inline std::string LanguageName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

struct GameWindowTest : ::testing::Test {
  testpeers::LocalNtpServer ntp;
  // The language the device speaks in this test.
  virtual std::string Language() const { return "English"; }
  void SetUp() override {
    std::string why;
    if (!VirtualDisplay::Ensure(why)) GTEST_SKIP() << why;
    if (!testpeers::LocalNtpServer::Available()) GTEST_SKIP() << "chronyd is not installed (tools/install-deps)";
    ASSERT_TRUE(ntp.Start(why)) << why;
  }
  // Sets the game's clock to the local server; the web fallback points at a port nothing answers on.
  // A window test meets the tutorials and the consent form only when it asks for them. The
  // device speaks the test's language.
  void UseLocalClock(TestEngine& t, bool tutorials = false) {
    t->settings.Set("device.language", Language());
    t->app.systemLanguage = Language();
    // A device clock that is right: the local server's time is then taken on its own word.
    t.deviceClock().Set(engine::SystemDeviceClock().UtcTicks());
    t->settings.Set("time.ntpHost", ntp.hostPort());
    t->settings.Set("time.worldTimeUrl", "http://127.0.0.1:9/");
    t->settings.Set("tutorials.show", tutorials);
    // A player whose law asks for no ad consent: the consent form is a test of its own.
    t->settings.Set("consent.standIn.required", false);
  }
  // The game in its window on the local clock; `configure` may set more before the window opens.
  std::unique_ptr<GameInWindow> StartGame(bool tutorials = false,
                                          const std::function<void(TestEngine&)>& configure = {}) {
    return std::make_unique<GameInWindow>([&](TestEngine& t) {
      UseLocalClock(t, tutorials);
      if (configure) configure(t);
    });
  }
  // A click of the mouse on the middle of `target`, as a player taps it, with a few frames for
  // the press and the release.
  static void ClickOn(const std::function<void(int)>& frames, const engine::GameObject& target) {
    const engine::Vec2 at = engine::ScriptedInput::ScreenPointOf(target);
    for (Uint32 type : {static_cast<Uint32>(SDL_MOUSEBUTTONDOWN), static_cast<Uint32>(SDL_MOUSEBUTTONUP)}) {
      SDL_Event ev{};
      ev.type = type;
      ev.button.button = SDL_BUTTON_LEFT;
      ev.button.x = static_cast<int>(at.x);
      ev.button.y = engine::Screen::height() - static_cast<int>(at.y);  // SDL counts from the top
      SDL_PushEvent(&ev);
      frames(4);
    }
  }
  // Plays until the game room is set up and its loading screen is gone: the game manager, or
  // none when that takes more than 6000 frames.
  static GamePlay::GameManager* PlayUntilRoomSetUp(const std::function<void(int)>& frames) {
    for (int i = 0; i < 6000; ++i) {
      frames(1);
      GamePlay::GameManager* manager = GamePlay::GameManager::Instance.get();
      auto* loading = engine::FindObjectOfType<Game::LoadingController>();
      if (manager && manager->Initialized() && loading && !loading->IsShowing()) return manager;
    }
    return nullptr;
  }
};

// A window test run once in each language the game ships (kLanguages).
struct LanguageWindowTest : GameWindowTest, ::testing::WithParamInterface<std::string> {
  std::string Language() const override { return GetParam(); }
};

}  // namespace testsupport
