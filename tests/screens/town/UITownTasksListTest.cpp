// The town task list: its rows, a purchase with its effects in order, the one-purchase-per-row
// rule, the last piece completing the town, and the affordability check for the town buttons.
#include <gtest/gtest.h>

#include "core/GameAction.h"
#include "core/database/content/TownFurnishingObject.h"
#include "core/save/records/TownTasksDatas.h"
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "progression/town/TownTasksChecks.h"
#include "screens/town/UITownTasksList.h"
#include "screens/town/builders/TownTasksListBuilder.h"
#include "screens/ui/ScreenTemplates.h"
#include "tests/progression/town/TownRoom.h"

namespace {

using Town::TownTaskListItemState;
using towntest::TownRoom;

struct ListRoom : TownRoom {
  Town::UITownTasksList* Open() {
    Town::Builders::RegisterTownTasksListTemplates();
    engine::Instantiate(UI::ScreenTemplates::UITownTasksList, nullptr);
    Steps(4);
    return Town::UITownTasksList::_instance.get();
  }
  std::vector<Town::UITownTaskList_Item*> ShownRows(Town::UITownTasksList& list) {
    std::vector<Town::UITownTaskList_Item*> out;
    for (const auto& row : list.TownTaskList_Items)
      if (row && row->gameObject()->activeSelf()) out.push_back(row.get());
    return out;
  }
};

// The first town of the town file as the disk holds it; none when the file holds no town, so a
// test fails on it instead of reading past an empty list.
std::shared_ptr<TownTaskSave> SavedTown(ListRoom& room) {
  const auto file = room.File<TownTasksDatas>("/townTasks.dat");
  return file && !file->Datas.empty() && file->Datas.front() ? file->Datas.front()->_TownTaskSave : nullptr;
}

TEST(UITownTasksList, RowsShowThePiecesOnOfferWithButtonsThatFollowTheStars) {
  ListRoom room;
  room.Start();
  room.SetStars(12);
  auto* list = room.Open();
  ASSERT_NE(list, nullptr);
  const auto rows = room.ShownRows(*list);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0]->townFurnishingObject()->ID, "cottage-1");
  EXPECT_EQ(rows[0]->_StarsCountToObtainText->text(), "5");
  EXPECT_EQ(rows[0]->_RewardExpCountText->text(), "5");
  EXPECT_EQ(list->_StarsCountText->text(), "12");
  EXPECT_EQ(list->_WorldTitle->text(), "Cottage");
  EXPECT_EQ(list->_ProgressText->text(), "0/8");
  // 5 and 10 stars are covered by 12, the rest not.
  const bool affordable[] = {true, true, false, false, false};
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->BuyForStarsButton()->interactable(), affordable[i]) << i;
  EXPECT_EQ(list->GetReadyTaskButton(), rows[0]->BuyForStarsButton());
  // Rows with nothing to show stay off and cannot buy.
  for (const auto& row : list->TownTaskList_Items)
    if (!row->gameObject()->activeSelf()) {
      EXPECT_FALSE(row->BuyForStarsButton()->interactable());
    }

  // The balance changes the stars text, not the buttons (the window refreshes them itself).
  room.SetStars(0);
  GameAction::CurrencyUIShouldRefresh.Invoke(CurrencyType::STARS);
  EXPECT_EQ(list->_StarsCountText->text(), "0");
  EXPECT_TRUE(rows[0]->BuyForStarsButton()->interactable());
}

TEST(UITownTasksList, APurchaseSpendsGrantsSavesOffersFollowUpsThenRevealsAndHidesInThatOrder) {
  ListRoom room;
  room.Start();
  room.SetStars(12);
  auto* list = room.Open();
  std::vector<std::string> order;
  GameAction::AddExperience.Add([&](int exp, bool canLevelUp) {
    order.push_back("AddExperience " + std::to_string(exp) + (canLevelUp ? " level" : ""));
    // The town file does not have the purchase yet.
    const auto saved = SavedTown(room);
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->_AcquiredTownFurnishingObjectsID.empty());
  });
  GameAction::CurrencyUIShouldRefresh.Add([&](CurrencyType type) {
    if (type == CurrencyType::STARS) order.push_back("stars " + std::to_string(towntest::Stars(room.Player())));
  });
  GameAction::TownElementBought.Add([&](const TownFurnishingObject* piece) {
    order.push_back("TownElementBought " + piece->ID);
    const auto saved = SavedTown(room);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->_AcquiredTownFurnishingObjectsID, std::vector<std::string>{"cottage-1"});
  });
  list->HideEvents.Add([&] { order.push_back("hide"); });
  GameAction::OnFurnitureAvailabled.Add([&](bool can) { order.push_back(std::string("available ") + (can ? "yes" : "no")); });

  auto* first = room.ShownRows(*list)[0];
  first->OnBuyButtonClicked();
  EXPECT_EQ(order, (std::vector<std::string>{"stars 7", "AddExperience 5", "TownElementBought cottage-1", "hide",
                                             "available no"}));  // 7 stars buy neither 10 nor 15
  EXPECT_EQ(towntest::Stars(*room.File<PlayerData>("/userPreferences.dat")), 7);
  // The other top-level pieces, then the bought piece's two follow-ups.
  const auto saved = SavedTown(room);
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->_InprogressTownFurnishingObjectsID,
            (std::vector<std::string>{"cottage-2", "cottage-3", "cottage-4", "cottage-5", "cottage-6", "cottage-7"}));

  // The row bought once: its button is off, and a second tap (before the window is gone) buys nothing.
  EXPECT_EQ(first->townTaskListItemState(), TownTaskListItemState::FREE_TO_USE);
  EXPECT_FALSE(first->BuyForStarsButton()->interactable());
  order.clear();
  first->OnBuyButtonClicked();
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(towntest::Stars(room.Player()), 7);
  // The window goes after its fade.
  room.t.RunFor(1);
  EXPECT_FALSE(Town::UITownTasksList::_instance);
}

TEST(UITownTasksList, TheLastPieceCompletesTheTownTurnsTheRowsOffAndIsStillRevealed) {
  ListRoom room;
  room.Start();
  room.Save()._InprogressTownFurnishingObjectsID = {"cottage-8"};
  room.SetStars(100);
  auto* list = room.Open();
  const TownFurnishingObject* bought = nullptr;
  GameAction::TownElementBought.Add([&](const TownFurnishingObject* piece) { bought = piece; });
  room.ShownRows(*list)[0]->OnBuyButtonClicked();
  ASSERT_NE(bought, nullptr);
  EXPECT_EQ(bought->ID, "cottage-8");
  EXPECT_TRUE(room.ShownRows(*list).empty());
  const auto saved = SavedTown(room);
  ASSERT_NE(saved, nullptr);
  EXPECT_TRUE(saved->_IsAllCompleted);
  EXPECT_TRUE(room.File<PlayerData>("/userPreferences.dat")->_AllFurnituresBuild);
}

TEST(UITownTasksList, APieceWithoutAPictureShowsItsRowInCyan) {
  ListRoom room;
  room.EditContent("townFurnishingObjects.json", [](nlohmann::json& j) { j["Items"][0].erase("_Miniature"); });
  room.Start();
  auto* list = room.Open();
  const auto rows = room.ShownRows(*list);
  EXPECT_EQ(rows[0]->_MiniatureImage->color(), (engine::Color{0, 1, 1, 1}));
  EXPECT_EQ(rows[1]->_MiniatureImage->color(), engine::Color::White());
}

TEST(TownTasksChecks, OnlyTheFirstTwoPiecesOnOfferCountForTheAlert) {
  struct Case {
    int stars;
    bool available;
  };
  // Offer: 10, 15 and 5 stars; the third alone never lights the alert.
  for (const Case c : {Case{5, false}, Case{10, true}, Case{15, true}}) {
    ListRoom room;
    room.Start();
    room.Save()._InprogressTownFurnishingObjectsID = {"cottage-2", "cottage-3", "cottage-1"};
    room.SetStars(c.stars);
    std::vector<bool> seen;
    GameAction::OnFurnitureAvailabled.Add([&](bool can) { seen.push_back(can); });
    Town::TownTasksChecks::CheckCanBuyFurniture(*room.Prefs().townTasksDatas());
    EXPECT_EQ(seen, std::vector<bool>{c.available}) << c.stars;
  }
}

}  // namespace
