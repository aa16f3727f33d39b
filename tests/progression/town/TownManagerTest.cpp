// Making the world's town: the first visit's save entry, the saved furniture shown as bought,
// and a town of another world whose interface does not load.
#include <gtest/gtest.h>

#include "core/scenes/LoadingController.h"
#include "engine/assets/AssetLoading.h"
#include "tests/progression/town/TownRoom.h"

namespace {

using Town::FurnitureInTownState;
using towntest::TownRoom;

TEST(TownManager, TheFirstVisitOffersTheTopLevelPiecesAndWritesTheTownFile) {
  TownRoom room;
  room.Start();
  const auto file = room.File<TownTasksDatas>("/townTasks.dat");
  ASSERT_FALSE(file->Datas.empty());
  const auto& entry = *file->Datas.front();
  EXPECT_TRUE(entry._IsConfigured);
  EXPECT_EQ(entry._TownTaskSave->_TownFurnishingID, "furnishing-cottage");
  EXPECT_EQ(entry._TownTaskSave->_InprogressTownFurnishingObjectsID,
            (std::vector<std::string>{"cottage-1", "cottage-2", "cottage-3", "cottage-4", "cottage-5"}));
  // Every piece of the set stands in the town, none bought.
  ASSERT_EQ(room.Town()->FurnituresInTown().size(), 8u);
  for (const auto& piece : room.Town()->FurnituresInTown()) {
    EXPECT_EQ(piece->State(), FurnitureInTownState::BEFORE);
    EXPECT_FLOAT_EQ(piece->_BeforeCanvasGroup->alpha(), 1);
    EXPECT_FLOAT_EQ(piece->_AfterCanvasGroup->alpha(), 0);
  }
  EXPECT_TRUE(room.t.log().Contains("Manage town save: Cottage furniture YY"));

  // A second making of the town leaves the configured entry as it is.
  room.Save()._InprogressTownFurnishingObjectsID = {"cottage-2"};
  room.Manager().CreateTownSettings();
  EXPECT_EQ(room.Save()._InprogressTownFurnishingObjectsID, std::vector<std::string>{"cottage-2"});
}

TEST(TownManager, SavedPiecesShowBoughtAtOnceAndAnUnknownOneIsLoggedWithoutStoppingTheOthers) {
  TownRoom room;
  room.Start();
  room.Save()._AcquiredTownFurnishingObjectsID = {"cottage-1", "cottage-6"};
  // A bought id the town has no piece for (the set names it, the town interface lost it).
  room.Save()._AcquiredTownFurnishingObjectsID.push_back("cottage-3");
  auto* town = room.Manager().CreateTownSettings();
  room.Steps(1);
  ASSERT_NE(town, nullptr);
  engine::Object::Destroy(room.Piece("cottage-3")->gameObject());
  room.Steps(1);
  town->LoadFurnituresReferences();
  town->OnSaveLoaded();
  EXPECT_EQ(room.Piece("cottage-1")->State(), FurnitureInTownState::AFTER);
  EXPECT_FLOAT_EQ(room.Piece("cottage-1")->_AfterCanvasGroup->alpha(), 1);
  EXPECT_FLOAT_EQ(room.Piece("cottage-1")->_BeforeCanvasGroup->alpha(), 0);
  EXPECT_EQ(room.Piece("cottage-6")->State(), FurnitureInTownState::AFTER);
  EXPECT_EQ(room.Piece("cottage-2")->State(), FurnitureInTownState::BEFORE);
  EXPECT_TRUE(room.t.log().Contains(engine::LogLevel::Error, "Not found associated template instance!"));

  // A bought piece without its scene piece: logged, nothing revealed, input stays on.
  int shown = 0;
  GameAction::OnFurnitureShown.Add([&](Town::FurnitureInTown*) { ++shown; });
  const TownFurnishingObject* lost = room.Save().AcquiredTownFurnishingObjects(Town::TownGlobalManager::CurrentFurnishing()).back();
  GameAction::TownElementBought.Invoke(lost);
  EXPECT_EQ(shown, 0);
  EXPECT_TRUE(room.t.log().Contains(engine::LogLevel::Error, "template instance founded to unlock!"));
  EXPECT_TRUE(room.InputOn());
}

TEST(TownManager, AnotherWorldsTownWhoseInterfaceFailsToLoadHidesTheLoadingScreenLogsAndGivesUp) {
  TownRoom room;
  room.Start();
  const std::string& key = room.World("Seaside")->TownUIReference().key;
  engine::Assets().SetFailing(key, true);
  room.Loading().ShowLoading(Game::LoadingController::LoadingType::ProgressBar);
  int created = 0, failed = 0;
  room.Manager().CreateTownInstanceForWorldView("Seaside", [&](Town::TownSettings*) { ++created; }, [&] { ++failed; });
  ASSERT_TRUE(room.StepUntil([&] { return failed > 0; }, 200));
  room.Steps(2);
  EXPECT_EQ(created, 0);
  EXPECT_FALSE(room.Loading().IsShowing());
  EXPECT_TRUE(room.t.log().Contains(engine::LogLevel::Error, "Cannot show the town of Seaside"));
  // Only the current world's town is left.
  EXPECT_EQ(engine::FindObjectsOfType<Town::TownSettings>().size(), 1u);

  // Loading works again: the town comes with every piece.
  engine::Assets().SetFailing(key, false);
  Town::TownSettings* view = nullptr;
  room.Manager().CreateTownInstanceForWorldView("Seaside", [&](Town::TownSettings* town) { view = town; });
  ASSERT_TRUE(room.StepUntil([&] { return view != nullptr; }, 200));
  EXPECT_EQ(view->FurnituresInTown().size(), 8u);
  // The view sizes the background for its own world; closing it gives the current world's back.
  EXPECT_FLOAT_EQ(room.background->rectTransform->sizeDelta().x, room.background->restWorldWidth);
  room.Manager().UnloadTown();
  EXPECT_FALSE(room.Manager()._loadedTownHandle);
  EXPECT_FLOAT_EQ(room.background->rectTransform->sizeDelta().x, room.background->firstWorldWidth);
}

}  // namespace
