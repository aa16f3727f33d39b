// The daily quests in the game's window: the daily window opened by the calendar button down the
// town's left edge (rows, countdown, the login's claim button, the all-done box), and on a
// 720 x 1280 phone the shortcut that pops up beside the grid once three merges finish the day's
// merge quest, then the window it opens. Each frame is kept and held to the theme's checks, in
// both languages.
#include <gtest/gtest.h>

#include "board/grids/WorldMergingGridController.h"
#include "board/items/ItemManager.h"
#include "board/mergescreen/MergingController.h"
#include "board/tiles/WorldTileManager.h"
#include "core/database/content/Item.h"
#include "engine/input/Input.h"
#include "progression/GameManager.h"
#include "screens/daily/UIDailyButtonOnMeringGrid.h"
#include "screens/daily/UIDailyQuestsController.h"
#include "screens/ui/UIController.h"
#include "shop/daily/DailyQuestManager.h"
#include "tests/desktop/GameWindowTest.h"
#include "tests/desktop/KeptFrames.h"
#include "tests/support/TestEngine.h"

namespace {

using testsupport::Keep;

struct DailyWindowTest : testsupport::LanguageWindowTest {};

Quests::UIDailyQuestsController* OpenWindow() {
  auto* window = engine::FindObjectOfType<Quests::UIDailyQuestsController>();
  return window && window->gameObject()->activeInHierarchy() ? window : nullptr;
}

// Two open tiles with equal items that can merge.
std::pair<Grids::WorldTileManager*, Grids::WorldTileManager*> MergeablePair(Grids::WorldMergingGridController& grid) {
  auto tiles = grid.GetAllTiles();
  for (auto* a : tiles)
    for (auto* b : tiles) {
      if (a == b || a->TileState() != Grids::WorldGridTileState::ITEM || b->TileState() != Grids::WorldGridTileState::ITEM)
        continue;
      auto *ia = a->AttachedItem(), *ib = b->AttachedItem();
      if (ia && ib && ia->Item() == ib->Item() && !ia->Item()->IsMaxMerge()) return {a, b};
    }
  return {nullptr, nullptr};
}

TEST_P(DailyWindowTest, TheCalendarButtonOpensTheDailyWindowWithItsRowsCountdownAndClaimButton) {
  auto window = StartGame();
  auto& [t, game, frames] = *window;
  GamePlay::GameManager* manager = PlayUntilRoomSetUp(frames);
  ASSERT_TRUE(manager && manager->Initialized());
  frames(120);
  if (auto* merge = manager->worldMergingController(); merge && merge->gameObject()->activeInHierarchy()) {
    engine::Input::Scripted().Tap(*merge->backToTownButton()->gameObject());
    frames(60);
  }
  auto* ui = UI::UIController::Instance.get();
  ASSERT_TRUE(ui && ui->_dailyQuestsButton && ui->_dailyQuestsButton->gameObject()->activeInHierarchy());
  // The login waits to be claimed: the calendar button carries its alert mark.
  EXPECT_TRUE(ui->_dailyQuestsButton->transform()->Find("Alert")->gameObject()->activeSelf());
  Keep(game, game.Screenshot(), "daily-calendar.png", frames);
  engine::Input::Scripted().Tap(*ui->_dailyQuestsButton->gameObject());
  frames(60);
  Quests::UIDailyQuestsController* daily = OpenWindow();
  ASSERT_NE(daily, nullptr);
  ASSERT_EQ(daily->dailies().size(), 5u);
  // The login starts done: its claim button is lit, the others wait for their quests.
  EXPECT_TRUE(daily->dailies()[0]->completed());
  EXPECT_TRUE(daily->dailies()[0]->_claimButton->gameObject()->activeInHierarchy());
  EXPECT_FALSE(daily->_refreshTimeText->text().empty());
  Keep(game, game.Screenshot(), "daily.png", frames);
  for (const auto& line : t.log().Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_P(DailyWindowTest, OnASmallerPhoneTheShortcutPopsUpBesideTheGridAndOpensTheWindow) {
  auto window = StartGame(false, [](testsupport::TestEngine& t) {
    t->settings.Set("window.width", 720);
    t->settings.Set("window.height", 1280);
  });
  auto& [t, game, frames] = *window;
  GamePlay::GameManager* manager = PlayUntilRoomSetUp(frames);
  ASSERT_TRUE(manager && manager->Initialized());
  frames(120);
  MergingController* merge = manager->worldMergingController();
  ASSERT_NE(merge, nullptr);
  auto* grid = merge->worldMergingGridController();
  for (int i = 0; i < 3; ++i) {
    auto [from, to] = MergeablePair(*grid);
    ASSERT_TRUE(from && to) << "merge " << i;
    engine::Input::Scripted().Drag(*from->TileObject(), *to->TileObject(), 8);
    frames(90);
  }
  auto* popUp = engine::FindObjectOfType<Quests::UIDailyButtonOnMeringGrid>();
  ASSERT_NE(popUp, nullptr);
  ASSERT_TRUE(popUp->_buttonHolder->activeInHierarchy()) << "the merge quest is done";
  Keep(game, game.Screenshot(), "daily-shortcut.png", frames);

  engine::Input::Scripted().Tap(*popUp->_buttonHolder->transform()->GetChild(0)->gameObject());
  frames(60);
  Quests::UIDailyQuestsController* daily = OpenWindow();
  ASSERT_NE(daily, nullptr);
  EXPECT_TRUE(daily->dailies()[1]->completed()) << "the merge quest waits to be claimed";
  Keep(game, game.Screenshot(), "daily-phone.png", frames);
  for (const auto& line : t.log().Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

INSTANTIATE_TEST_SUITE_P(Languages, DailyWindowTest, testsupport::kLanguages, testsupport::LanguageName);

}  // namespace
