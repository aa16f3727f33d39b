// The worlds through the real game: the world map opened from the top bar lists both worlds and
// closes again; a finished town's world-unlocked popup pays its prize and its button takes the
// player into the second world behind the loading screen, where a restart stays.
#include <gtest/gtest.h>

#include <string>

#include "core/GameAction.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/PlayerData.h"
#include "core/save/records/SpawnerData.h"
#include "core/scenes/LoadingController.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "progression/GameManager.h"
#include "progression/currencies/CurrencyManager.h"
#include "screens/town/UITownTasksList.h"
#include "progression/worlds/UIWorldUnlocked.h"
#include "progression/worlds/UI_WorldMapList.h"
#include "progression/worlds/UI_WorldMapListPart.h"
#include "board/mergescreen/MergingController.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/ui/UIBottomPanel.h"
#include "screens/ui/UIController.h"
#include "tests/e2e/GameSession.h"

namespace {

namespace fs = std::filesystem;
using e2e::Session;

class WorldsE2E : public e2e::GameTest {};

engine::GameObject* MapButton() {
  auto* ui = UI::UIController::Instance.get();
  engine::Transform* button = ui ? ui->transform()->Find("TopPanel/WorldMapButton") : nullptr;
  return button ? button->gameObject() : nullptr;
}

TEST_F(WorldsE2E, TheMapFromTheTopBarListsBothWorldsAndItsCloseButtonClosesIt) {
  Session game(ntp.hostPort(), saves.path());
  ASSERT_TRUE(game.PlayUntilSetUp());
  game.t.RunFor(0.5);
  engine::GameObject* mapButton = MapButton();
  ASSERT_NE(mapButton, nullptr);
  e2e::FingerTap(game.t, *mapButton);
  engine::Ref<UI_WorldMapList> map = engine::FindObjectOfType<UI_WorldMapList>();
  ASSERT_TRUE(map);
  ASSERT_EQ(map->parts.size(), 2u);
  EXPECT_EQ(map->parts[0].Part->worldID, "Cottage");
  EXPECT_EQ(map->parts[1].Part->worldID, "Seaside");
  // A new game plays Cottage and has never entered Seaside.
  EXPECT_TRUE(map->parts[1].Part->presets.lockedObj->activeSelf());

  engine::Transform* close = map->transform()->Find("Window/CloseButton");
  ASSERT_NE(close, nullptr);
  e2e::FingerTap(game.t, *close->gameObject());
  EXPECT_FALSE(map);
}

// The town's bar with the world's name and progress belongs to the town: the merge screen, with
// bottom buttons of its own, takes its place, and going home brings it back.
TEST_F(WorldsE2E, TheTownsBarGivesWayToTheMergeScreenAndComesBackWithTheTown) {
  Session game(ntp.hostPort(), saves.path());
  ASSERT_TRUE(game.OpenMergeScreen());
  game.t.RunFor(0.5);
  auto* bar = engine::FindObjectOfType<UI::UIBottomPanel>();
  ASSERT_NE(bar, nullptr);
  engine::CanvasGroup* town = bar->_TownBottomPanel.get();
  ASSERT_NE(town, nullptr);
  EXPECT_EQ(town->alpha(), 0) << "the town's bar would cover the merge screen's buttons";
  EXPECT_FALSE(town->blocksRaycasts());

  auto* merge = engine::FindObjectOfType<MergingController>();
  ASSERT_NE(merge, nullptr);
  e2e::FingerTap(game.t, *merge->backToTownButton()->gameObject());
  game.t.RunFor(1.0);
  EXPECT_EQ(town->alpha(), 1);
  EXPECT_TRUE(town->blocksRaycasts());
}

// The town's last piece of furniture raises the world-unlocked announcement; until the town is
// part of the game the test marks the town built and announces it in its place.
TEST_F(WorldsE2E, TheNextWorldButtonPaysThePrizeAndTheSecondWorldLoadsAndStaysAfterARestart) {
  int gemsBefore = 0;
  int coinsBefore = 0;
  {
    Session game(ntp.hostPort(), saves.path());
    ASSERT_TRUE(game.PlayUntilSetUp());
    // Past the start-up's own check for a town completed before a quit.
    game.t.RunFor(2.5);
    UserPreferences& prefs = *UserPreferences::Instance();
    // A Cottage flower still waiting in the received items is sold with the world.
    prefs.spawnerData()->AddItem(std::string("flowers-3"), false);
    prefs.SaveSpawner();
    gemsBefore = e2e::SavedBalance(saves.path(), CurrencyType::HARD);
    coinsBefore = e2e::SavedBalance(saves.path(), CurrencyType::SOFT);
    prefs.playerData()->_AllFurnituresBuild = true;
    GameAction::NextWorldUnlocked.Invoke();

    UIWorldUnlocked* popup = nullptr;
    ASSERT_TRUE(game.t.StepUntil([&] {
      popup = engine::FindObjectOfType<UIWorldUnlocked>();
      return popup && popup->goButton && popup->goButton->activeInHierarchy();
    }, 600));
    EXPECT_EQ(popup->prizeText->text(), "+25");
    e2e::FingerTap(game.t, *popup->goButton);
    auto* gm = GamePlay::GameManager::Instance.get();
    ASSERT_TRUE(game.t.StepUntil([&] { return !gm->IsSwitchingWorld(); }, 4000));
    ASSERT_NE(gm->CurrentWorld(), nullptr);
    EXPECT_EQ(gm->CurrentWorld()->Name, "Seaside");
    ASSERT_TRUE(game.PlayUntilSetUp());
    game.t.RunFor(0.5);
    EXPECT_EQ(engine::FindObjectOfType<UIWorldUnlocked>(), nullptr);
    ASSERT_TRUE(game.SettleSaves());
  }
  const PlayerData player = e2e::ReadSave<PlayerData>(saves.path(), "/userPreferences.dat");
  EXPECT_EQ(player._worldName, "Seaside");
  EXPECT_EQ(e2e::SavedBalance(saves.path(), CurrencyType::HARD), gemsBefore + 25);
  EXPECT_EQ(e2e::SavedBalance(saves.path(), CurrencyType::SOFT), coinsBefore + 4);
  ASSERT_FALSE(player._worldsDatesDatas.empty());
  EXPECT_EQ(player._worldsDatesDatas[0]->WorldID, "Cottage");
  EXPECT_FALSE(player._worldsDatesDatas[0]->EndDate.empty());
  EXPECT_TRUE(e2e::ReadSave<SpawnerData>(saves.path(), "/spawner.dat")._SpawnerSavableObject.empty());

  Session again(ntp.hostPort(), saves.path());
  ASSERT_TRUE(again.PlayUntilSetUp());
  again.t.RunFor(2.5);
  ASSERT_NE(GamePlay::GameManager::Instance->CurrentWorld(), nullptr);
  EXPECT_EQ(GamePlay::GameManager::Instance->CurrentWorld()->Name, "Seaside");
}

// A first town of a single piece: buying it in the town task list finishes the town, its reveal
// offers the next world, and the world-unlocked popup's button takes the player there for good.
TEST_F(WorldsE2E, BuyingTheFirstTownsOnlyPieceOpensTheSecondWorld) {
  auto onePiece = [](testsupport::ContentOverride& content) {
    content.Edit("worldTownFurnishings.json", [](nlohmann::json& j) {
      for (auto& set : j["Items"])
        if (set["ID"] == "furnishing-cottage") set["_TownFurnishingObjects"] = nlohmann::json::array({"cottage-2"});
    });
    // The town's pieces belong to their set by their own reference too: Cottage keeps the mailbox.
    content.Edit("townFurnishingObjects.json", [](nlohmann::json& j) {
      nlohmann::json kept = nlohmann::json::array();
      for (auto& piece : j["Items"])
        if (piece["_WorldTownFurnishing"] != "furnishing-cottage" || piece["ID"] == "cottage-2") kept.push_back(piece);
      j["Items"] = kept;
    });
  };
  {
    Session game(ntp.hostPort(), saves.path(), onePiece);
    ASSERT_TRUE(game.OpenMergeScreen());
  }
  e2e::EditSave(saves.path(), "/userPreferences.dat", [](nlohmann::ordered_json& j) {
    for (auto& currency : j["_Currency"])
      if (currency["_Type"] == static_cast<int>(CurrencyType::STARS)) currency["_Count"] = 12;
  });
  {
    Session game(ntp.hostPort(), saves.path(), onePiece);
    ASSERT_TRUE(game.PlayUntilSetUp());
    game.t.RunFor(2.5);
    e2e::FingerTap(game.t, *UI::UIController::Instance->townBuildButton()->gameObject());
    ASSERT_TRUE(game.t.StepUntil([] { return Town::UITownTasksList::_instance.get() != nullptr; }, 120));
    game.t.RunFor(1);
    auto* list = Town::UITownTasksList::_instance.get();
    auto* row = list->TownTaskList_Items.front().get();
    ASSERT_EQ(row->townFurnishingObject()->ID, "cottage-2");
    EXPECT_FALSE(list->TownTaskList_Items[1]->gameObject()->activeSelf()) << "the town has one piece";
    auto* buy = row->BuyForStarsButton();
    ASSERT_TRUE(buy->IsInteractable());
    e2e::FingerTap(game.t, *buy->gameObject());

    UIWorldUnlocked* popup = nullptr;
    ASSERT_TRUE(game.t.StepUntil([&] {
      popup = engine::FindObjectOfType<UIWorldUnlocked>();
      return popup && popup->goButton && popup->goButton->activeInHierarchy();
    }, 3000));
    EXPECT_TRUE(UserPreferences::Instance()->playerData()->_AllFurnituresBuild);
    EXPECT_EQ(Currencies::CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::STARS), 2);
    e2e::FingerTap(game.t, *popup->goButton);
    auto* gm = GamePlay::GameManager::Instance.get();
    ASSERT_TRUE(game.t.StepUntil([&] { return !gm->IsSwitchingWorld() && gm->CurrentWorld() && gm->CurrentWorld()->Name == "Seaside"; }, 4000));
    ASSERT_TRUE(game.PlayUntilSetUp());
    ASSERT_TRUE(game.SettleSaves());
  }
  EXPECT_EQ(e2e::ReadSave<PlayerData>(saves.path(), "/userPreferences.dat")._worldName, "Seaside");
  Session again(ntp.hostPort(), saves.path(), onePiece);
  ASSERT_TRUE(again.PlayUntilSetUp());
  again.t.RunFor(2.5);
  ASSERT_NE(GamePlay::GameManager::Instance->CurrentWorld(), nullptr);
  EXPECT_EQ(GamePlay::GameManager::Instance->CurrentWorld()->Name, "Seaside");
}

}  // namespace
