// Whether the quests wait for the town, and how much of the town stands.
#include <gtest/gtest.h>

#include "core/save/records/QuestData.h"
#include "tests/progression/town/TownRoom.h"

namespace {

using towntest::TownRoom;

// Prices of the first four cottage pieces set to 5, 10, 20 and 1 stars.
void PricedPieces(TownRoom& room) {
  room.EditContent("townFurnishingObjects.json", [](nlohmann::json& j) {
    const int prices[] = {5, 10, 20, 1};
    for (int i = 0; i < 4; ++i) j["Items"][i]["_StarsCountToObtain"] = prices[i];
  });
}

TEST(TownGlobalManager, TheTownIsRequiredOnceTheStarsCoverTheFirstKPiecesOrEveryQuestIsDone) {
  struct Case {
    const char* what;
    int piecesOnOffer;
    int stars;
    bool questsDone;
    bool required;
  };
  const Case cases[] = {
      {"four on offer, stars for the first three", 4, 35, false, true},
      {"four on offer, one star short", 4, 34, false, false},
      {"three on offer, enough stars", 3, 35, false, true},
      {"two on offer: fewer than three never block", 2, 1000, false, false},
      {"two on offer but every quest done", 2, 0, true, true},
      {"none on offer and every quest done", 0, 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TownRoom room;
    PricedPieces(room);
    room.Start();
    auto& offer = room.Save()._InprogressTownFurnishingObjectsID;
    offer = {"cottage-1", "cottage-2", "cottage-3", "cottage-4"};
    offer.resize(static_cast<std::size_t>(c.piecesOnOffer));
    room.SetStars(c.stars);
    room.Prefs().questData()->_WhimQuestProgressSaved->_IsQuestsCompleted = c.questsDone;
    EXPECT_EQ(Town::TownGlobalManager::Instance()->IsTownBuildRequired(), c.required);
  }
}

TEST(TownGlobalManager, ProgressCountsBoughtPiecesAgainstTheSetWithOneLevelOfFollowUps) {
  TownRoom room;
  // A follow-up with a follow-up of its own: that one is not part of the count.
  room.EditContent("townFurnishingObjects.json", [](nlohmann::json& j) {
    for (auto& item : j["Items"])
      if (item["ID"] == "cottage-6") item["_townFurnishingObjectsToUnlockAfterBuy"] = {"cottage-8"};
  });
  room.Start();
  auto* global = Town::TownGlobalManager::Instance();
  // Five top-level pieces, two follow-ups under the first and one under the third.
  EXPECT_EQ(global->GetCurrentTownProgress(), (std::pair<int, int>{0, 8}));
  room.Save()._AcquiredTownFurnishingObjectsID = {"cottage-1", "cottage-6"};
  EXPECT_EQ(global->GetCurrentTownProgress(), (std::pair<int, int>{2, 8}));
}

}  // namespace
