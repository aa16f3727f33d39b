// The wheel of fortune's window over the town, opened with the wheel button down the town's left
// edge: the eight prizes round the wheel with a free spin to take, then the win panel once the
// wheel has stopped. Kept as screenshots and held to the theme's checks at every window size and
// in both languages, and once more opened on a phone's 720 x 1280.
#include <gtest/gtest.h>

#include <string>

#include "app/DesktopRunner.h"
#include "board/mergescreen/MergingController.h"
#include "core/save/UserPreferences.h"
#include "engine/input/Input.h"
#include "progression/GameManager.h"
#include "screens/ui/UIController.h"
#include "shop/wheel/WheelOfFortuneController.h"
#include "shop/wheel/ui/UIWheelOfFortunePanel.h"
#include "tests/desktop/GameWindowTest.h"
#include "tests/desktop/KeptFrames.h"
#include "tests/support/TestEngine.h"

namespace {

using testsupport::Keep;
namespace Wheel = WheelOfFortune::UI;

struct WheelWindowTest : testsupport::LanguageWindowTest {
  // Plays a new game up to its town, holding one free spin, and opens the wheel; the window.
  Wheel::UIWheelOfFortunePanel* OpenWheel(testsupport::GameInWindow& window) {
    auto& [t, game, frames] = window;
    GamePlay::GameManager* manager = PlayUntilRoomSetUp(frames);
    EXPECT_TRUE(manager && manager->Initialized());
    if (!manager) return nullptr;
    frames(120);
    if (auto* merge = manager->worldMergingController(); merge && merge->gameObject()->activeInHierarchy()) {
      engine::Input::Scripted().Tap(*merge->backToTownButton()->gameObject());
      frames(60);
    }
    // What the treasure bag pays for a full meter.
    UserPreferences::Instance()->playerData()->_FreeWheelOfFortuneSpins = 1;
    auto* ui = UI::UIController::Instance.get();
    EXPECT_TRUE(ui && ui->_wheelOfFortuneButton && ui->_wheelOfFortuneButton->gameObject()->activeInHierarchy());
    if (!ui || !ui->_wheelOfFortuneButton) return nullptr;
    engine::Input::Scripted().Tap(*ui->_wheelOfFortuneButton->gameObject());
    frames(60);
    auto* panel = engine::FindObjectOfType<Wheel::UIWheelOfFortunePanel>();
    EXPECT_TRUE(panel && panel->gameObject()->activeInHierarchy());
    return panel;
  }
  // Takes the free spin and waits for the wheel to stop and the win to show.
  static void SpinToTheWin(testsupport::GameInWindow& window, Wheel::UIWheelOfFortunePanel& panel) {
    auto& frames = window.frames;
    ASSERT_TRUE(panel._spinFreeButton->gameObject()->activeInHierarchy());
    engine::Input::Scripted().Tap(*panel._spinFreeButton->shopItemButton->button->gameObject());
    frames(10);
    ASSERT_TRUE(panel._wheelController->IsSpinning());
    for (int i = 0; i < 120 * 8 && panel._wheelController->IsSpinning(); ++i) frames(1);
    frames(30);
    ASSERT_TRUE(panel._winPanel->gameObject()->activeInHierarchy());
  }
  static void ExpectNoErrors(testsupport::TestEngine& t) {
    for (const auto& line : t.log().Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
  }
};

TEST_P(WheelWindowTest, TheWheelShowsItsPrizesAndAFreeSpinThenTheWinOnceItStops) {
  auto window = StartGame();
  auto& [t, game, frames] = *window;
  Wheel::UIWheelOfFortunePanel* panel = OpenWheel(*window);
  ASSERT_NE(panel, nullptr);
  Keep(game, game.Screenshot(), "wheel.png", frames);
  SpinToTheWin(*window, *panel);
  Keep(game, game.Screenshot(), "wheel-won.png", frames);
  engine::Input::Scripted().Tap(*panel->_winPanel->GetComponentsInChildren<engine::Button>().front()->gameObject());
  frames(30);
  EXPECT_FALSE(panel->_winPanel->gameObject()->activeInHierarchy());
  panel->OpenInfoPanel();
  frames(30);
  Keep(game, game.Screenshot(), "wheel-chances.png", frames);
  ExpectNoErrors(t);
}

// Opened on a smaller phone, the win as a spin leaves it and the chances.
TEST_P(WheelWindowTest, TheWheelItsWinAndItsChancesHoldWhenOpenedOnASmallerPhone) {
  auto window = StartGame(false, [](testsupport::TestEngine& t) {
    t->settings.Set("window.width", 720);
    t->settings.Set("window.height", 1280);
  });
  auto& [t, game, frames] = *window;
  Wheel::UIWheelOfFortunePanel* panel = OpenWheel(*window);
  ASSERT_NE(panel, nullptr);
  Keep(game, game.Screenshot(), "wheel-phone.png", frames);
  // The win as a spin leaves it (the turn itself is the test above's): drawn, kept, offered.
  WheelOfFortune::WheelOfFortuneController::Instance()->SetupSpinResult();
  panel->Open();
  frames(30);
  ASSERT_TRUE(panel->_winPanel->gameObject()->activeInHierarchy());
  Keep(game, game.Screenshot(), "wheel-phone-won.png", frames);
  panel->_winPanel->ClaimReward();
  panel->OpenInfoPanel();
  frames(30);
  Keep(game, game.Screenshot(), "wheel-phone-chances.png", frames);
  ExpectNoErrors(t);
}

INSTANTIATE_TEST_SUITE_P(Languages, WheelWindowTest, testsupport::kLanguages, testsupport::LanguageName);

}  // namespace
