#pragma once
// A touch screen for the HUD tests, with the game-wide hubs and the screens' seams emptied
// around every case.
#include <gtest/gtest.h>

#include "core/GameAction.h"
#include "core/UI_Actions.h"
#include "screens/ui/ScreenSeams.h"
#include "tests/engine/ui/UiFixture.h"

namespace testsupport {

struct ScreensFixture : ::testing::Test, UiFixture {
  ScreensFixture() { ClearHubs(); }
  ~ScreensFixture() override { ClearHubs(); }
  static void ClearHubs() {
    GameAction::ClearAll();
    UI_Actions::ClearAll();
  }
  UI::ScreenSeams& seams() { return UI::ScreenSeams::Get(); }
};

}  // namespace testsupport
