// The skins window over the town on a new game: Mirel in the classic skin that both characters
// wear, the two skins for sale with their prices and the free one; kept as a screenshot and held to the
// theme's legibility check.
#include <gtest/gtest.h>

#include "app/DesktopRunner.h"
#include "app/GameScenes.h"
#include "board/mergescreen/MergingController.h"
#include "core/scenes/LoadingController.h"
#include "engine/input/Input.h"
#include "progression/GameManager.h"
#include "progression/skins/UI_SkinsPanel.h"
#include "screens/ui/UIController.h"
#include "tests/desktop/GameWindowTest.h"
#include "tests/desktop/KeptFrames.h"
#include "tests/support/TestEngine.h"

namespace {

using testsupport::Keep;

struct SkinsWindowTest : testsupport::LanguageWindowTest {};

TEST_P(SkinsWindowTest, TheSkinsWindowShowsTheWornSkinAndTheSkinsForSale) {
  auto window = StartGame();
  auto& [t, game, frames] = *window;
  GamePlay::GameManager* manager = PlayUntilRoomSetUp(frames);
  ASSERT_TRUE(manager && manager->Initialized());
  frames(120);
  // A first play opens the merge screen; its back button leads to the town and its skins button.
  if (auto* merge = manager->worldMergingController(); merge && merge->gameObject()->activeInHierarchy()) {
    engine::Input::Scripted().Tap(*merge->backToTownButton()->gameObject());
    frames(60);
  }
  auto* ui = UI::UIController::Instance.get();
  ASSERT_TRUE(ui && ui->skinsButton());
  engine::Input::Scripted().Tap(*ui->skinsButton()->gameObject());
  frames(60);
  auto* panel = engine::FindObjectOfType<UI_SkinsPanel>();
  ASSERT_TRUE(panel && panel->gameObject()->activeInHierarchy());
  ASSERT_EQ(panel->uiSkins.size(), 4u);
  Keep(game, game.Screenshot(), "skins.png", frames);
  for (const auto& line : t.log().Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

INSTANTIATE_TEST_SUITE_P(Languages, SkinsWindowTest, testsupport::kLanguages, testsupport::LanguageName);

}  // namespace
