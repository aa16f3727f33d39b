// The town played through the real scenes and input: the build button opens the town task
// list, the first affordable piece is bought, the stars fall by its price, the town reveals the
// piece with input off and gives input back, the town file offers the follow-ups, and a restart
// shows the piece built. The README's town example plays the same after earning its stars.
#include <gtest/gtest.h>

#include <fstream>

#include "core/save/UserPreferences.h"
#include "core/save/records/PlayerData.h"
#include "core/save/records/TownTasksDatas.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "progression/GameManager.h"
#include "progression/currencies/CurrencyManager.h"
#include "progression/town/TownGlobalManager.h"
#include "progression/town/TownSettings.h"
#include "screens/town/UITownTasksList.h"
#include "screens/ui/UIController.h"
#include "core/scenes/LoadingController.h"
#include "tests/e2e/GameSession.h"
#include "tests/support/TestPeers.h"

namespace {

using e2e::Session;

int SavedStars(const PlayerData& player) { return e2e::SavedBalance(player, CurrencyType::STARS); }

TownTaskSave SavedTown(const std::filesystem::path& saves) {
  const auto record = e2e::ReadSave<TownTasksDatas>(saves, "/townTasks.dat");
  return record.Datas.empty() ? TownTaskSave{} : *record.Datas.front()->_TownTaskSave;
}

Town::FurnitureInTown* Piece(const std::string& id) {
  auto* town = Town::TownGlobalManager::Instance()->currentTownSettings.get();
  if (!town) return nullptr;
  for (const auto& piece : town->FurnituresInTown())
    if (piece && piece->townFurnishingObject()->ID == id) return piece.get();
  return nullptr;
}

class TownE2E : public e2e::GameTest {};

TEST_F(TownE2E, TheBuildButtonOpensTheListAPurchaseIsRevealedWithInputBackAndARestartShowsItBuilt) {
  {
    // A new game, left with 12 stars in its player file.
    Session game(ntp.hostPort(), saves.path());
    ASSERT_TRUE(game.OpenMergeScreen());
  }
  e2e::EditSave(saves.path(), "/userPreferences.dat", [](nlohmann::ordered_json& j) {
    for (auto& currency : j["_Currency"])
      if (currency["_Type"] == static_cast<int>(CurrencyType::STARS)) currency["_Count"] = 12;
  });
  {
    Session game(ntp.hostPort(), saves.path());
    ASSERT_TRUE(game.PlayUntilSetUp());
    game.t.RunFor(1);
    auto* build = UI::UIController::Instance->townBuildButton();
    // Where the README's example taps it.
    const engine::Vec2 buildAt = engine::ScriptedInput::ScreenPointOf(*build->gameObject());
    EXPECT_NEAR(buildAt.x, 340, 2);
    EXPECT_NEAR(buildAt.y, 300, 2);
    engine::Input::Scripted().Tap(*build->gameObject());
    ASSERT_TRUE(game.t.StepUntil([] { return Town::UITownTasksList::_instance.get() != nullptr; }, 120));
    game.t.RunFor(1);
    auto* list = Town::UITownTasksList::_instance.get();
    auto* row = list->TownTaskList_Items.front().get();
    ASSERT_EQ(row->townFurnishingObject()->ID, "cottage-1");
    auto* buy = row->BuyForStarsButton();
    ASSERT_TRUE(buy->IsInteractable());
    const engine::Vec2 buyAt = engine::ScriptedInput::ScreenPointOf(*buy->gameObject());
    EXPECT_NEAR(buyAt.x, 870, 2);
    EXPECT_NEAR(buyAt.y, 1410, 2);
    ASSERT_FALSE(engine::EventSystem::current()->RaycastAll(buyAt).empty());
    EXPECT_EQ(engine::EventSystem::current()->RaycastAll(buyAt).front().gameObject, buy->gameObject());

    auto* events = engine::FindObjectOfType<engine::EventSystem>();
    auto* piece = Piece("cottage-1");
    ASSERT_NE(piece, nullptr);
    ASSERT_EQ(piece->State(), Town::FurnitureInTownState::BEFORE);
    engine::Input::Scripted().Tap(*buy->gameObject());
    ASSERT_TRUE(game.t.StepUntil([&] { return !events->enabled(); }, 120));
    EXPECT_EQ(Currencies::CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::STARS), 7);
    ASSERT_TRUE(game.t.StepUntil([&] { return events->enabled(); }, 1200));
    EXPECT_EQ(piece->State(), Town::FurnitureInTownState::AFTER);
    EXPECT_FALSE(Town::UITownTasksList::_instance);

    EXPECT_EQ(SavedStars(e2e::ReadSave<PlayerData>(saves.path(), "/userPreferences.dat")), 7);
    const TownTaskSave town = SavedTown(saves.path());
    EXPECT_EQ(town._AcquiredTownFurnishingObjectsID, std::vector<std::string>{"cottage-1"});
    EXPECT_EQ(town._InprogressTownFurnishingObjectsID,
              (std::vector<std::string>{"cottage-2", "cottage-3", "cottage-4", "cottage-5", "cottage-6", "cottage-7"}));
  }
  // After a restart the piece stands built and the list offers what is left.
  Session again(ntp.hostPort(), saves.path());
  ASSERT_TRUE(again.PlayUntilSetUp());
  ASSERT_NE(Piece("cottage-1"), nullptr);
  EXPECT_EQ(Piece("cottage-1")->State(), Town::FurnitureInTownState::AFTER);
  EXPECT_EQ(Piece("cottage-2")->State(), Town::FurnitureInTownState::BEFORE);
  engine::Input::Scripted().Tap(*UI::UIController::Instance->townBuildButton()->gameObject());
  ASSERT_TRUE(again.t.StepUntil([] { return Town::UITownTasksList::_instance.get() != nullptr; }, 120));
  again.t.RunFor(1);
  EXPECT_EQ(Town::UITownTasksList::_instance->_ProgressText->text(), "1/8");
  EXPECT_EQ(Town::UITownTasksList::_instance->TownTaskList_Items.front()->townFurnishingObject()->ID, "cottage-2");
}

// The README's town example: run on an empty data folder as the README shows, it earns the
// first quest's stars, goes home and buys the first piece.
TEST_F(TownE2E, TheReadmeTownExampleBuysTheFirstPieceWithTheFirstQuestsStars) {
  const auto example = testpeers::ProjectRoot() / "tools" / "examples" / "town.input";
  std::string output;
  ASSERT_EQ(e2e::RunHeadlessGame(ntp.hostPort(), saves.path(), example, 22, output), 0) << output;
  // The quest paid 10 stars; the flower bed cost 5.
  EXPECT_EQ(SavedStars(e2e::ReadSave<PlayerData>(saves.path(), "/userPreferences.dat")), 5) << output;
  const TownTaskSave town = SavedTown(saves.path());
  EXPECT_EQ(town._AcquiredTownFurnishingObjectsID, std::vector<std::string>{"cottage-1"}) << output;
  EXPECT_EQ(town._InprogressTownFurnishingObjectsID.back(), "cottage-7");
}

}  // namespace
