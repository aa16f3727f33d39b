// The one-time repair of saves from before the bonus-skin quests were fixed, run on saves in the
// previous layout (save version 0) once the game room is set up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "progression/skins/SecretSkinRepair.h"
#include "tests/progression/GameRoomFixture.h"

namespace {

using gameroom_test::GameRoom;

// Seaside leads to the golden skin after its last piece of furniture; Cottage has no bonus skin.
struct OldSave {
  const char* world = "Seaside";
  int saveVersion = 0;
  bool extraQuestsOpen = false;
  bool ownsBonusSkin = false;
  bool wearsBonusSkin = false;
};

struct RepairRoom : GameRoom {
  // The stars balance at each refresh of the stars counters: what the counter shows.
  std::vector<int> starsShown;

  // `gateClosed`: the repair runs before the save gate opens, as it does when the tutorials are
  // off and the tutorial manager opens the gate only later.
  explicit RepairRoom(const OldSave& save, bool gateClosed = false) {
    Clock();
    GameAction::CurrencyUIShouldRefresh.Add([this](CurrencyType type) {
      if (type != CurrencyType::STARS) return;
      for (const auto& balance : Player()._Currency)
        if (balance && balance->_Type == CurrencyType::STARS) starsShown.push_back(balance->_Count);
    });
    Saved([&](UserPreferences& prefs) {
      PlayerData& player = *prefs.playerData();
      player._firstPlay = false;
      player._IsWorldConfigured = true;
      player._worldName = save.world;
      player.saveVersion = save.saveVersion;
      player.FirstSetupCurrency(100, 10, 50);
      player._Currency[3]->_Count = 30;
      QuestData& quests = *prefs.questData();
      quests._canDoExtraWorldQuests = save.extraQuestsOpen;
      quests._IsWhimQuestProgressSaveConfigured = true;
      quests._WhimQuestProgressSaved->_IsQuestsCompleted = true;
      quests._WhimQuestProgressSaved->CompletedQuestsID = {"quest-W2-1", "quest-W2-x1", "", "quest-W2-2", "quest-W2-x2"};
      SkinsData& skins = *prefs.skinsData();
      skins.npcSkinsID = {"skin-classic", "skin-summer"};
      if (save.ownsBonusSkin) skins.npcSkinsID.insert(skins.npcSkinsID.begin() + 1, "skin-golden");
      skins.mirelCurrentSkinID = save.wearsBonusSkin ? "skin-golden" : "skin-summer";
      skins.zaphelCurrentSkinID = save.wearsBonusSkin ? "skin-golden" : "skin-classic";
    });
    if (gateClosed) Prefs().canSave(false);
    Create();
    engine::GameObject::Create("SecretSkinRepair")->AddComponent<SecretSkinRepair>()->_saveVersion = 0;
    SetUp();
  }
};

TEST(SecretSkinRepair, ASaveThatOwnsTheBonusSkinGetsTheExtraQuestsBackAndLosesTheSkin) {
  OldSave save;
  save.ownsBonusSkin = true;
  save.wearsBonusSkin = true;
  RepairRoom room(save);

  const auto quests = room.File<QuestData>("/quest.dat");
  EXPECT_EQ(quests->_WhimQuestProgressSaved->CompletedQuestsID, (std::vector<std::string>{"quest-W2-1", "quest-W2-2"}));
  EXPECT_TRUE(quests->_canDoExtraWorldQuests);
  EXPECT_TRUE(quests->_IsWhimQuestProgressSaveConfigured);
  EXPECT_FALSE(quests->_WhimQuestProgressSaved->_IsQuestsCompleted);
  // The quests in progress are started again from the extra list.
  const auto& inProgress = quests->_WhimQuestProgressSaved->_WhimQuestsInProgress;
  ASSERT_FALSE(inProgress.empty());
  for (const auto& record : inProgress) {
    ASSERT_TRUE(record->_Quest);
    EXPECT_EQ(record->_Quest->ID.rfind("quest-W2-x", 0), 0u) << record->_Quest->ID;
  }

  const auto skins = room.File<SkinsData>("/skinsData.dat");
  EXPECT_EQ(skins->npcSkinsID, (std::vector<std::string>{"skin-classic", "skin-summer"}));
  EXPECT_EQ(skins->mirelCurrentSkinID, "skin-classic");
  EXPECT_EQ(skins->zaphelCurrentSkinID, "skin-classic");

  const auto player = room.File<PlayerData>("/userPreferences.dat");
  EXPECT_EQ(player->_Currency[3]->_Count, 0);
  // The stars counter follows the zeroed balance instead of going on showing the old one.
  ASSERT_FALSE(room.starsShown.empty());
  EXPECT_EQ(room.starsShown.back(), 0);
  EXPECT_EQ(player->saveVersion, 1);
  EXPECT_EQ(std::count(room.calls.begin(), room.calls.end(), "AllWorldsCompletedPopUp"), 1);
}

TEST(SecretSkinRepair, ARepairMadeWhileTheGateIsClosedReachesEveryFileWhenTheGateOpens) {
  OldSave save;
  save.ownsBonusSkin = true;
  save.wearsBonusSkin = true;
  RepairRoom room(save, true);
  // Nothing of it on the disk yet: the save is as it was.
  EXPECT_EQ(room.File<PlayerData>("/userPreferences.dat")->saveVersion, 0);
  EXPECT_EQ(room.File<SkinsData>("/skinsData.dat")->npcSkinsID.size(), 3u);

  room.Prefs().canSave(true);
  room.Steps(1);
  // The whole repair, not its player file alone: a restart neither repairs again nor keeps the
  // bonus skin with the stars wiped.
  const auto player = room.File<PlayerData>("/userPreferences.dat");
  EXPECT_EQ(player->saveVersion, 1);
  EXPECT_EQ(player->_Currency[3]->_Count, 0);
  EXPECT_EQ(room.File<SkinsData>("/skinsData.dat")->npcSkinsID, (std::vector<std::string>{"skin-classic", "skin-summer"}));
  const auto quests = room.File<QuestData>("/quest.dat");
  EXPECT_EQ(quests->_WhimQuestProgressSaved->CompletedQuestsID, (std::vector<std::string>{"quest-W2-1", "quest-W2-2"}));
  EXPECT_TRUE(quests->_canDoExtraWorldQuests);
}

TEST(SecretSkinRepair, ExtraQuestsStartedWithoutTheSkinAreReopenedAndASkinWornByNobodyStaysOn) {
  OldSave save;
  save.extraQuestsOpen = true;
  RepairRoom room(save);
  const auto quests = room.File<QuestData>("/quest.dat");
  EXPECT_EQ(quests->_WhimQuestProgressSaved->CompletedQuestsID, (std::vector<std::string>{"quest-W2-1", "quest-W2-2"}));
  const auto skins = room.File<SkinsData>("/skinsData.dat");
  EXPECT_EQ(skins->mirelCurrentSkinID, "skin-summer");
  EXPECT_EQ(skins->zaphelCurrentSkinID, "skin-classic");
  EXPECT_EQ(room.File<PlayerData>("/userPreferences.dat")->_Currency[3]->_Count, 0);
  EXPECT_EQ(room.File<PlayerData>("/userPreferences.dat")->saveVersion, 1);
}

TEST(SecretSkinRepair, SavesWithNothingToRepairAreOnlyMarkedOrLeftAlone) {
  struct Case {
    const char* name;
    OldSave save;
    int versionAfter;
  };
  const Case cases[] = {
      // The check waits for a world that has a bonus skin.
      {"world without a bonus skin", {"Cottage", 0, true, true, true}, 0},
      {"already repaired", {"Seaside", 1, true, true, true}, 1},
      {"never reached the extra quests", {"Seaside", 0, false, false, false}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RepairRoom room(c.save);
    const auto player = room.File<PlayerData>("/userPreferences.dat");
    EXPECT_EQ(player->saveVersion, c.versionAfter);
    EXPECT_EQ(player->_Currency[3]->_Count, 30);
    ASSERT_FALSE(room.starsShown.empty());
    EXPECT_EQ(room.starsShown.back(), 30);
    const auto quests = room.File<QuestData>("/quest.dat");
    EXPECT_EQ(quests->_WhimQuestProgressSaved->CompletedQuestsID.size(), 5u);
    EXPECT_EQ(quests->_canDoExtraWorldQuests, c.save.extraQuestsOpen);
    EXPECT_EQ(room.File<SkinsData>("/skinsData.dat")->npcSkinsID.size(), c.save.ownsBonusSkin ? 3u : 2u);
    EXPECT_EQ(std::count(room.calls.begin(), room.calls.end(), "AllWorldsCompletedPopUp"), 0);
  }
}

}  // namespace
