#pragma once
// The player bot in the game's window, keeping a screenshot of the first of each kind of tutorial
// step it meets ("tutorial-<step>.png", held to the theme's legibility check) and of the first
// step of each tutorial that teaches more than the way to its screen ("tutorial-<type>.png"); a
// Polish game's are "-pl" ones (KeptName). The
// suffix names the bot's own failure shots. The window
// game runs at 10 frames a second: every frame is drawn, the slow part under the sanitizers, and
// neither the game nor the bot needs finer steps.
#include <cctype>
#include <functional>
#include <set>
#include <string>

#include "app/DesktopRunner.h"
#include "core/database/EnumNames.h"
#include "core/database/GameEnums.h"
#include "engine/core/GameObject.h"
#include "screens/tutorial/TutorialController.h"
#include "tests/desktop/KeptFrames.h"
#include "tests/desktop/WindowFinger.h"
#include "tests/support/TestEngine.h"
#include "tests/support/bot/PlayerBot.h"

namespace testsupport {

struct TutorialSteps {
  static constexpr float kFrame = 1.0f / 10;

  TutorialSteps(TestEngine& t, app::DesktopGame& game, std::string suffix)
      : frames_([&t, &game](int n) {
          for (int i = 0; i < n; ++i) {
            game.PumpEvents();
            t.Step(kFrame);
          }
        }),
        finger(game, frames_),
        bot(*t, finger),
        suffix_(std::move(suffix)),
        game_(game) {
    bot.SetShotPrefix("bot-window" + suffix_);
    bot.onPopup = [this](const bot::PopupSeen& popup) {
      Keep(popup.name == "TutorialBackground" ? "welcome-card" : "reward");
    };
    bot.onHandGesture = [this](const bot::Gesture& g) {
      KeepTutorial(g);
      if (g.drag) {
        Keep("merge");
        return;
      }
      const engine::GameObject* target = bot.sight().TapTaker(g.from);
      Keep(target && target->name() == "BagSlot" ? "bag" : "give");
    };
  }
  // Plays n frames of the game in its window.
  std::function<void(int)> frames_;
  static std::set<std::string> AllSteps() { return {"welcome-card", "bag", "merge", "give", "reward"}; }

  WindowFinger finger;
  bot::PlayerBot bot;
  std::set<std::string> kept;
  // The tutorials met, each kept at its first gesture ("tutorial-<type>.png").
  std::set<std::string> tutorials;

 private:
  // The picture of the running tutorial's first step that the hand asks for, past the steps that
  // only take the player between the town and the board: those look alike in every tutorial.
  void KeepTutorial(const bot::Gesture& g) {
    const engine::GameObject* target = bot.sight().TapTaker(g.from);
    if (target && (target->name() == "BackToTownButton" || target->name() == "MergeButton")) return;
    for (const TutorialController* script : engine::FindObjectsOfType<TutorialController>()) {
      if (!script->IsRunning()) continue;
      std::string name = EnumName(script->tutorialType());
      for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (!tutorials.insert(name).second) return;
      const std::string file = "tutorial-" + name + ".png";
      testsupport::Keep(game_, game_.Screenshot(), file, frames_);
      return;
    }
  }
  void Keep(const std::string& step) {
    if (!kept.insert(step).second) return;
    const std::string name = "tutorial-" + step + ".png";
    testsupport::Keep(game_, game_.Screenshot(), name, frames_);
  }
  std::string suffix_;
  app::DesktopGame& game_;
};

}  // namespace testsupport
