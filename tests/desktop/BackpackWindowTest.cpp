// The backpack's window over the merge screen, with a few stored items, its locked slots and the
// slot on sale, kept as a screenshot and held to the theme's legibility check.
#include <gtest/gtest.h>

#include "app/DesktopRunner.h"
#include "app/GameScenes.h"
#include "board/backpack/BackpackManager.h"
#include "board/grids/WorldMergingGridController.h"
#include "board/mergescreen/MergingController.h"
#include "core/scenes/LoadingController.h"
#include "progression/GameManager.h"
#include "tests/desktop/GameWindowTest.h"
#include "tests/desktop/KeptFrames.h"
#include "tests/support/TestEngine.h"

namespace {

using testsupport::Keep;

struct BackpackWindowTest : testsupport::LanguageWindowTest {};

TEST_P(BackpackWindowTest, TheBackpackShowsItsItemsLockedSlotsAndTheSlotOnSale) {
  auto window = StartGame();
  auto& [t, game, frames] = *window;
  GamePlay::GameManager* manager = nullptr;
  Game::LoadingController* loading = nullptr;
  for (int i = 0; i < 6000; ++i) {
    frames(1);
    manager = GamePlay::GameManager::Instance.get();
    loading = engine::FindObjectOfType<Game::LoadingController>();
    if (manager && manager->Initialized() && loading && !loading->IsShowing() && manager->worldMergingController())
      break;
  }
  ASSERT_TRUE(manager && manager->Initialized());
  frames(120);
  MergingController* screen = manager->worldMergingController();
  ASSERT_NE(screen, nullptr);
  BackpackMergingGridController* backpack = manager->backpackMergingGridController();
  ASSERT_NE(backpack, nullptr);

  // The first two items of the grid go into the backpack as a drop on its button puts them.
  Grids::WorldMergingGridController* grid = screen->worldMergingGridController();
  int stored = 0;
  for (auto* tile : grid->GetAllTiles()) {
    if (stored == 2) break;
    if (tile->TileState() != Grids::WorldGridTileState::ITEM || !tile->AttachedItem()) continue;
    if (backpack->StoreItem(tile->AttachedItem())) {
      tile->DisattachItem();
      ++stored;
    }
  }
  ASSERT_EQ(stored, 2);
  grid->OnGridChanged();
  screen->ShowBackpack(true);
  frames(60);
  ASSERT_TRUE(screen->backpackManager()->content->gameObject()->activeInHierarchy());
  Keep(game, game.Screenshot(), "backpack.png", frames);
  for (const auto& line : t.log().Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

INSTANTIATE_TEST_SUITE_P(Languages, BackpackWindowTest, testsupport::kLanguages, testsupport::LanguageName);

}  // namespace
