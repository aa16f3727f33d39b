#pragma once
// The player bot in the game's window, keeping a screenshot of the first of each kind of tutorial
// step it meets ("tutorial-<step><suffix>.png", held to the theme's legibility check). The window
// game runs at 10 frames a second: every frame is drawn, the slow part under the sanitizers, and
// neither the game nor the bot needs finer steps.
#include <set>
#include <string>

#include "app/DesktopRunner.h"
#include "engine/core/GameObject.h"
#include "tests/desktop/KeptFrames.h"
#include "tests/desktop/WindowFinger.h"
#include "tests/support/TestEngine.h"
#include "tests/support/bot/PlayerBot.h"

namespace testsupport {

struct TutorialSteps {
  static constexpr float kFrame = 1.0f / 10;

  TutorialSteps(TestEngine& t, app::DesktopGame& game, std::string suffix)
      : finger(game,
               [&t, &game](int n) {
                 for (int i = 0; i < n; ++i) {
                   game.PumpEvents();
                   t.Step(kFrame);
                 }
               }),
        bot(*t, finger),
        suffix_(std::move(suffix)),
        game_(game) {
    bot.SetShotPrefix("bot-window" + suffix_);
    bot.onPopup = [this](const bot::PopupSeen& popup) {
      Keep(popup.name == "TutorialBackground" ? "welcome-card" : "reward");
    };
    bot.onHandGesture = [this](const bot::Gesture& g) {
      if (g.drag) {
        Keep("merge");
        return;
      }
      const engine::GameObject* target = bot.sight().TapTaker(g.from);
      Keep(target && target->name() == "BagSlot" ? "bag" : "give");
    };
  }
  static std::set<std::string> AllSteps() { return {"welcome-card", "bag", "merge", "give", "reward"}; }

  WindowFinger finger;
  bot::PlayerBot bot;
  std::set<std::string> kept;

 private:
  void Keep(const std::string& step) {
    if (!kept.insert(step).second) return;
    const std::string name = "tutorial-" + step + suffix_ + ".png";
    testsupport::Keep(game_, game_.Screenshot(), name.c_str());
  }
  std::string suffix_;
  app::DesktopGame& game_;
};

}  // namespace testsupport
