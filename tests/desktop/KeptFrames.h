#pragma once
// Frames the window tests keep: saved as pictures in the build folder (tools/screenshots copies
// them to docs/) and held to the theme's legibility check.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/DesktopRunner.h"
#include "engine/render/LegibilityCheck.h"
#include "engine/render/SdlRenderer.h"

namespace testsupport {

inline std::filesystem::path Shot(const char* name) {
  std::filesystem::path dir = LF_SCREENSHOT_DIR;
  std::filesystem::create_directories(dir);
  return dir / name;
}

// Saves the frame and holds it to the theme: legible texts, labelled buttons.
inline void Keep(app::DesktopGame& game, const engine::Picture& frame, const char* name) {
  EXPECT_TRUE(engine::SdlRenderer::Save(frame, Shot(name))) << name;
  const auto findings = game.CheckLastFrame();
  EXPECT_TRUE(findings.empty()) << name << ":\n" << engine::Describe(findings);
}

}  // namespace testsupport
