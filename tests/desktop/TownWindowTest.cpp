// The town with its furniture and the town task list in the game's window, each kept as a
// screenshot and held to the theme's legibility check.
#include <gtest/gtest.h>

#include "app/DesktopRunner.h"
#include "app/GameScenes.h"
#include "core/GameAction.h"
#include "core/UI_Actions.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/PlayerData.h"
#include "core/save/records/TownTasksDatas.h"
#include "core/scenes/LoadingController.h"
#include "progression/GameManager.h"
#include "progression/town/TownGlobalManager.h"
#include "progression/worlds/UIBottomPanelTownScreen.h"
#include "progression/town/TownSettings.h"
#include "progression/town/UIBackgroundScroll.h"
#include "progression/npc/NPCInTown.h"
#include "board/mergescreen/MergingController.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "screens/ui/UIController.h"
#include "screens/town/UITownTaskList_Item.h"
#include "core/database/content/TownFurnishingObject.h"
#include "screens/town/UITownTasksList.h"
#include "tests/desktop/GameWindowTest.h"
#include "tests/desktop/KeptFrames.h"
#include "tests/support/TestEngine.h"

namespace {

using testsupport::Keep;

struct TownWindowTest : testsupport::LanguageWindowTest {};

TEST_P(TownWindowTest, TheTownWithItsFurnitureAndTheTaskListAreDrawnInTheTheme) {
  auto window = StartGame();
  auto& [t, game, frames] = *window;
  GamePlay::GameManager* manager = PlayUntilRoomSetUp(frames);
  ASSERT_TRUE(manager && manager->Initialized());
  frames(120);

  // A player some way into the first town: three pieces built, stars for a few more.
  TownTaskSave& town = *Town::TownGlobalManager::CurrentTownSave();
  town._AcquiredTownFurnishingObjectsID = {"cottage-1", "cottage-2"};
  town._InprogressTownFurnishingObjectsID = {"cottage-3", "cottage-4", "cottage-5", "cottage-6", "cottage-7"};
  for (const auto& balance : UserPreferences::Instance()->playerData()->_Currency)
    if (balance->_Type == CurrencyType::STARS) balance->_Count = 22;
  GameAction::CurrencyUIShouldRefresh.Invoke(CurrencyType::STARS);
  Town::TownGlobalManager::Instance()->currentTownSettings->OnSaveLoaded();
  // The bar under the town reads the edited save as it does after a reveal.
  if (auto* bar = engine::FindObjectOfType<UIBottomPanelTownScreen>()) bar->SetBar();

  // The merge screen's way home opens the task list over the town.
  UI_Actions::ShowTownUI.Invoke();
  frames(90);
  auto* list = Town::UITownTasksList::_instance.get();
  ASSERT_NE(list, nullptr);
  Keep(game, game.Screenshot(), "town-tasks.png", frames);
  list->Hide();
  frames(90);
  ASSERT_FALSE(Town::UITownTasksList::_instance);
  // The built fountain and flower bed in view, the plots still to build beside them.
  Town::TownSettings* settings = Town::TownGlobalManager::Instance()->currentTownSettings.get();
  for (const auto& piece : settings->FurnituresInTown())
    if (piece->townFurnishingObject()->ID == "cottage-2")
      GameAction::ScrollBgToRect.Invoke(piece->snapPoint(), {});
  frames(120);
  Keep(game, game.Screenshot(), "town.png", frames);
  for (const auto& line : t.log().Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

// The screen rectangle of a rectangle drawn on `canvas` (pixels from the bottom-left).
engine::Rect OnScreen(const engine::RectTransform& rect) {
  const engine::Canvas* canvas = rect.GetComponentInParent<engine::Canvas>();
  const auto world = rect.GetWorldCorners();
  engine::Vec2 corners[4];
  for (int i = 0; i < 4; ++i) corners[i] = canvas->WorldToScreenPoint(world[static_cast<std::size_t>(i)]);
  return engine::BoundsOf(corners);
}

TEST_P(TownWindowTest, AfterAPurchaseTheViewShowsTheNewPieceWithTheCharactersAndNoEmptyBand) {
  auto window = StartGame();
  auto& [t, game, frames] = *window;
  GamePlay::GameManager* manager = PlayUntilRoomSetUp(frames);
  ASSERT_TRUE(manager && manager->Initialized());
  frames(120);
  // Back home from the first merge screen, with the stars for the first pieces.
  if (auto* merge = manager->worldMergingController()) ClickOn(frames, *merge->backToTownButton()->gameObject());
  frames(120);
  for (const auto& balance : UserPreferences::Instance()->playerData()->_Currency)
    if (balance->_Type == CurrencyType::STARS) balance->_Count = 60;
  GameAction::CurrencyUIShouldRefresh.Invoke(CurrencyType::STARS);

  auto* ui = UI::UIController::Instance.get();
  ASSERT_TRUE(ui && ui->townBuildButton());
  for (int purchase = 0; purchase < 2; ++purchase) {
    SCOPED_TRACE(purchase);
    ClickOn(frames, *ui->townBuildButton()->gameObject());
    frames(90);
    auto* list = Town::UITownTasksList::_instance.get();
    ASSERT_NE(list, nullptr);
    auto* row = list->TownTaskList_Items.at(0).get();
    ASSERT_TRUE(row && row->gameObject()->activeInHierarchy());
    const std::string bought = row->townFurnishingObject() ? row->townFurnishingObject()->ID : "";
    ClickOn(frames, *row->_BuyForStarsButton->gameObject());
    auto* scroll = Background::UIBackgroundScroll::Instance.get();
    ASSERT_NE(scroll, nullptr);
    ASSERT_TRUE([&] {
      for (int i = 0; i < 1200; ++i) {
        frames(1);
        if (i > 30 && !scroll->IsRevealing()) return true;
      }
      return false;
    }());
    frames(60);
    if (purchase == 1) Keep(game, game.Screenshot(), "town-after-purchase.png", frames);

    // The piece stands whole in view, right of the feature buttons down the left edge.
    Town::FurnitureInTown* piece = nullptr;
    for (const auto& p : Town::TownGlobalManager::Instance()->currentTownSettings->FurnituresInTown())
      if (p->townFurnishingObject()->ID == bought) piece = p.get();
    ASSERT_NE(piece, nullptr) << bought;
    const engine::Rect seen = OnScreen(*piece->transform()->As<engine::RectTransform>());
    const engine::Rect buttons = OnScreen(*ui->shopButton()->transform()->As<engine::RectTransform>());
    const float width = static_cast<float>(engine::Screen::width());
    EXPECT_GE(seen.x, buttons.x + buttons.width) << bought << " lies under the feature buttons";
    EXPECT_LE(seen.x + seen.width, width + 1) << bought;
    // A character stands beside it.
    int inView = 0;
    for (auto* character : engine::FindObjectsOfType<Town::NPCInTown>()) {
      const engine::Rect c = OnScreen(*character->skeletonRectTransform());
      if (character->IsSettedUp() && c.x >= 0 && c.x + c.width <= width) ++inView;
    }
    EXPECT_GE(inView, 1) << "no character is in view beside " << bought;
    // The town's ground reaches both sides of the window.
    const engine::Rect ground = OnScreen(*scroll->rectTransform);
    EXPECT_LE(ground.x, 0.5f);
    EXPECT_GE(ground.x + ground.width, width - 0.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TownWindowTest, testsupport::kLanguages, testsupport::LanguageName);

}  // namespace
