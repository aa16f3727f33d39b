// The world screens in the game's window: the world map of a player in the second world and the
// popup of a finished town, each kept as a screenshot and held to the theme's legibility check.
#include <gtest/gtest.h>

#include <memory>

#include "app/DesktopRunner.h"
#include "app/GameScenes.h"
#include "core/GameAction.h"
#include "core/save/UserPreferences.h"
#include "core/scenes/LoadingController.h"
#include "core/time/DateTimeHelper.h"
#include "core/time/TimeManager.h"
#include "engine/time/TimeSpan.h"
#include "progression/GameManager.h"
#include "progression/worlds/UIWorldUnlocked.h"
#include "progression/worlds/UI_WorldMapList.h"
#include "screens/ui/UIController.h"
#include "tests/desktop/GameWindowTest.h"
#include "tests/desktop/KeptFrames.h"
#include "tests/support/TestEngine.h"

namespace {

using testsupport::Keep;

struct WorldsWindowTest : testsupport::GameWindowTest {};

TEST_F(WorldsWindowTest, TheWorldMapAndTheWorldUnlockedPopupAreDrawnInTheTheme) {
  testsupport::TestEngine t;
  UseLocalClock(t);
  app::DesktopGame game(*t);
  app::RegisterGameScenes(*t);
  t->scenes.LoadScene(0);
  auto frames = Frames(game, t);
  GamePlay::GameManager* manager = PlayUntilRoomSetUp(frames);
  ASSERT_TRUE(manager && manager->Initialized());
  frames(120);

  // Cottage finished in a day and a half; Seaside entered since.
  UserPreferences& prefs = *UserPreferences::Instance();
  const engine::DateTime now = TimeManager::Instance->GetActualTime();
  auto cottage = std::make_shared<WorldDateData>("Cottage", DateTimeHelper::DateTimeToText(now - engine::TimeSpan::FromHours(60)));
  cottage->EndDate = DateTimeHelper::DateTimeToText(now - engine::TimeSpan::FromMinutes(22 * 60 + 25));
  prefs.playerData()->_worldsDatesDatas = {cottage};
  for (const auto& data : prefs.townTasksDatas()->Datas) {
    data->_IsConfigured = true;
    data->_TownTaskSave->_IsAllCompleted = data->_TownTaskSave->_TownFurnishingID == "furnishing-cottage";
  }
  auto* ui = UI::UIController::Instance.get();
  ASSERT_NE(ui, nullptr);
  ui->OnWorldMapClicked();
  frames(60);
  Keep(game, game.Screenshot(), "world-map.png");
  for (auto* map = engine::FindObjectOfType<UI_WorldMapList>(); map; map = nullptr) map->Hide();
  frames(10);

  ui->OnNextWorldUnlocked();
  frames(240);
  ASSERT_NE(engine::FindObjectOfType<UIWorldUnlocked>(), nullptr);
  Keep(game, game.Screenshot(), "world-unlocked.png");
}

}  // namespace
