// The world screens in the game's window: the world map of a player in the second world, the
// popup of a finished town and the one that pays for the backpack's items after the switch, each
// kept as a screenshot and held to the theme's legibility check.
#include <gtest/gtest.h>

#include <memory>

#include "app/DesktopRunner.h"
#include "app/GameScenes.h"
#include "core/GameAction.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/GridsSave.h"
#include "core/scenes/LoadingController.h"
#include "core/time/DateTimeHelper.h"
#include "core/time/TimeManager.h"
#include "engine/time/TimeSpan.h"
#include "progression/GameManager.h"
#include "progression/worlds/UIWorldUnlocked.h"
#include "progression/worlds/UI_WorldMapList.h"
#include "progression/worlds/UI_WorldUnlockedItemsSold.h"
#include "screens/ui/UIController.h"
#include "tests/desktop/GameWindowTest.h"
#include "tests/desktop/KeptFrames.h"
#include "tests/support/TestEngine.h"

namespace {

using testsupport::Keep;

struct WorldsWindowTest : testsupport::LanguageWindowTest {};

TEST_P(WorldsWindowTest, TheWorldMapAndTheWorldPopupsAreDrawnInTheTheme) {
  auto window = StartGame();
  auto& [t, game, frames] = *window;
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
  Keep(game, game.Screenshot(), "world-map.png", frames);
  for (auto* map = engine::FindObjectOfType<UI_WorldMapList>(); map; map = nullptr) map->Hide();
  frames(10);

  ui->OnNextWorldUnlocked();
  frames(240);
  auto* unlocked = engine::FindObjectOfType<UIWorldUnlocked>();
  ASSERT_NE(unlocked, nullptr);
  Keep(game, game.Screenshot(), "world-unlocked.png", frames);
  engine::Object::Destroy(unlocked->gameObject());
  frames(10);

  // Two of the first world's items left in the backpack, sold once the next world is set up.
  auto& slots = prefs.gridsSave()->_BackpackGridTileSave->_GridTilesForSave;
  ASSERT_GE(slots.size(), 2u);
  slots[0]->_State = Grids::BackpackGridTileState::ITEM;
  slots[0]->_ItemID = "flowers-4";
  slots[1]->_State = Grids::BackpackGridTileState::ITEM;
  slots[1]->_ItemID = "bakery-3";
  GameAction::OnNewWorldItemsSold.Invoke();
  frames(120);
  ASSERT_NE(engine::FindObjectOfType<UI_WorldUnlockedItemsSold>(), nullptr);
  Keep(game, game.Screenshot(), "world-items-sold.png", frames);
}

INSTANTIATE_TEST_SUITE_P(Languages, WorldsWindowTest, testsupport::kLanguages, testsupport::LanguageName);

}  // namespace
