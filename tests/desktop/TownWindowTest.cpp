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
#include "screens/town/UITownTasksList.h"
#include "tests/desktop/GameWindowTest.h"
#include "tests/desktop/KeptFrames.h"
#include "tests/support/TestEngine.h"

namespace {

using testsupport::Keep;

struct TownWindowTest : testsupport::GameWindowTest {};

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

INSTANTIATE_TEST_SUITE_P(Languages, TownWindowTest, testsupport::kLanguages, testsupport::LanguageName);

}  // namespace
