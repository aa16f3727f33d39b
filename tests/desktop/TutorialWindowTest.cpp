// The merging tutorial in the game's window: its welcome card, then the hand on the generator
// slot in its glowing hole over the dimmed screen, each kept as a screenshot and held to the
// theme's legibility check.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "app/DesktopRunner.h"
#include "app/GameScenes.h"
#include "board/mergescreen/MergingController.h"
#include "core/scenes/LoadingController.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Screen.h"
#include "progression/GameManager.h"
#include "screens/tutorial/TutorialBgController.h"
#include "screens/tutorial/TutorialControllerMerging.h"
#include "screens/tutorial/TutorialHandController.h"
#include "screens/tutorial/TutorialManager.h"
#include "tests/desktop/GameWindowTest.h"
#include "tests/desktop/KeptFrames.h"
#include "tests/support/TestEngine.h"

namespace {

using testsupport::Keep;

struct TutorialWindowTest : testsupport::LanguageWindowTest {};

TEST_P(TutorialWindowTest, TheHandPointsAtTheGeneratorSlotInAHoleOfTheDimmedScreen) {
  auto window = StartGame(true);
  auto& [t, game, frames] = *window;
  TutorialControllerMerging* script = nullptr;
  for (int i = 0; i < 6000 && !script; ++i) {
    frames(1);
    auto* gm = GamePlay::GameManager::Instance.get();
    auto* screen = gm ? gm->worldMergingController() : nullptr;
    auto* loading = engine::FindObjectOfType<Game::LoadingController>();
    if (screen && gm->Initialized() && loading && !loading->IsShowing())
      script = screen->GetComponent<TutorialControllerMerging>();
  }
  ASSERT_NE(script, nullptr);
  frames(300);  // the start delay and the card's own
  Keep(game, game.Screenshot(), "tutorial-welcome.png", frames);

  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = engine::Screen::width() / 2;
  down.button.y = engine::Screen::height() / 2;
  SDL_PushEvent(&down);
  frames(6);
  SDL_Event up = down;
  up.type = SDL_MOUSEBUTTONUP;
  SDL_PushEvent(&up);
  for (int i = 0; i < 600 && !(script->hand && script->clickSequence.IsActive()); ++i) frames(1);
  ASSERT_TRUE(script->hand);
  frames(20);
  auto* bg = TutorialManager::Instance->GetUIBgController();
  ASSERT_NE(bg, nullptr);
  ASSERT_EQ(bg->currentHoles.size(), 1u);
  Keep(game, game.Screenshot(), "tutorial.png", frames);
}

INSTANTIATE_TEST_SUITE_P(Languages, TutorialWindowTest, testsupport::kLanguages, testsupport::LanguageName);

}  // namespace
