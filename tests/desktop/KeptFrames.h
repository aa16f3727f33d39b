#pragma once
// Frames the window tests keep: saved as pictures in the build folder (tools/screenshots copies
// them to docs/) and held to the theme's checks, at the window's own size and at the other
// sizes a player's window may have, portrait and landscape.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/DesktopRunner.h"
#include "engine/core/Engine.h"
#include "engine/render/LegibilityCheck.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "tests/support/TestPeers.h"

namespace testsupport {

inline std::filesystem::path Shot(const std::string& name) {
  std::filesystem::path dir = LF_SCREENSHOT_DIR;
  std::filesystem::create_directories(dir);
  return dir / name;
}

struct WindowSize {
  int width, height;
  const char* suffix;  // of the kept picture's name
};
// The sizes every kept frame is drawn at besides the window's own (540 x 960): a bigger and a
// full-HD phone, and a desktop window on its side.
inline constexpr WindowSize kOtherWindowSizes[] = {
    {720, 1280, "-720x1280"}, {1080, 1920, "-1080x1920"}, {1280, 720, "-landscape"}};

// "merge-screen.png" as kept in the game's language at a size: "merge-screen-pl-landscape.png".
inline std::string KeptName(const std::string& name, const std::string& suffix) {
  const std::string language = engine::Engine::Current().app.systemLanguage == "Polish" ? "-pl" : "";
  const auto dot = name.rfind('.');
  return name.substr(0, dot) + language + suffix + name.substr(dot);
}

// The English texts of the locale table that Polish says otherwise.
inline const std::set<std::string>& EnglishOnlyTexts() {
  static const std::set<std::string> texts = [] {
    auto read = [](const char* locale) {
      std::ifstream in(testpeers::ProjectRoot() / "content" / "locales" / (std::string(locale) + ".json"));
      return nlohmann::json::parse(in).at("entries");
    };
    const auto en = read("en"), pl = read("pl");
    std::set<std::string> out;
    for (const auto& [key, value] : en.items())
      if (!pl.contains(key) || pl.at(key) != value) out.insert(value.get<std::string>());
    return out;
  }();
  return texts;
}

// In a Polish game, the texts on screen that are still English.
inline std::vector<std::string> EnglishTextsOnScreen() {
  std::vector<std::string> out;
  if (engine::Engine::Current().app.systemLanguage != "Polish") return out;
  for (const engine::Text* text : engine::Engine::Current().FindObjectsOfType<engine::Text>())
    if (text->isActiveAndEnabled() && EnglishOnlyTexts().count(engine::Text::StripRichText(text->text())))
      out.push_back(text->gameObject()->name() + ": \"" + text->text() + "\"");
  return out;
}

// Saves the frame and holds it to the theme (legible texts that fit their places, labelled
// buttons clear of each other and of the window's edges); then draws the screen as it stands
// at each other window size, playing `frames(n)` for the layout to follow, and holds those to
// the theme too. The window gets its size back before this returns.
inline void Keep(app::DesktopGame& game, const engine::Picture& frame, const std::string& name,
                 const std::function<void(int)>& frames) {
  EXPECT_TRUE(engine::SdlRenderer::Save(frame, Shot(KeptName(name, "")))) << name;
  const auto findings = game.CheckLastFrame();
  EXPECT_TRUE(findings.empty()) << KeptName(name, "") << ":\n" << engine::Describe(findings);
  for (const std::string& english : EnglishTextsOnScreen())
    ADD_FAILURE() << KeptName(name, "") << ": a text with no Polish entry: " << english;
  const int width = engine::Screen::width(), height = engine::Screen::height();
  for (const WindowSize& size : kOtherWindowSizes) {
    const std::string kept = KeptName(name, size.suffix);
    if (!game.Resize(size.width, size.height)) {
      ADD_FAILURE() << kept << ": the window did not take the size " << size.width << " x " << size.height;
      continue;
    }
    frames(2);
    const engine::Picture shot = game.Screenshot();
    EXPECT_EQ(shot.width, size.width) << kept;
    EXPECT_TRUE(engine::SdlRenderer::Save(shot, Shot(kept))) << kept;
    const auto more = game.CheckLastFrame();
    EXPECT_TRUE(more.empty()) << kept << ":\n" << engine::Describe(more);
  }
  EXPECT_TRUE(game.Resize(width, height)) << name;
  frames(2);
}

}  // namespace testsupport
