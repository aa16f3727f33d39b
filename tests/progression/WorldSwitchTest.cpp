// The switch to the next world once the current town is complete, the received items it sells,
// and the repairs for worlds added by a content update.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/assets/WorldLoader.h"
#include "tests/progression/GameRoomFixture.h"

namespace {

using gameroom_test::GameRoom;

int Count(const std::vector<std::string>& calls, const std::string& call) {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

// A player in `world` with balances (40 stars), whose town is complete when `built`, with items of
// both worlds and of other kinds waiting in the received-items queue.
void SavedIn(GameRoom& room, const std::string& world, bool built) {
  room.Saved([&](UserPreferences& prefs) {
    PlayerData& player = *prefs.playerData();
    player._firstPlay = false;
    player._IsWorldConfigured = true;
    player._worldName = world;
    player._AllFurnituresBuild = built;
    player._IsUIBagsConfigured = true;
    player.FirstSetupCurrency(100, 10, 50);
    player._Currency[3]->_Count = 40;
    prefs.questData()->_IsWhimQuestProgressSaveConfigured = true;
    prefs.questData()->_canDoExtraWorldQuests = true;
    for (const char* id : {"flowers-3", "shells-1", "bag-flowers-1", "bakery-2", "coins-1"})
      prefs.spawnerData()->AddItem(std::string(id), false);
  });
}

void RecordWorldEvents(GameRoom& room) {
  auto& calls = room.calls;
  GameAction::OnNewWorldSetuped.Add([&calls] { calls.push_back("OnNewWorldSetuped"); });
  GameAction::OnNewWorldItemsSold.Add([&calls] { calls.push_back("OnNewWorldItemsSold"); });
  GameAction::NextWorldUnlocked.Add([&calls] { calls.push_back("NextWorldUnlocked"); });
}

std::vector<std::string> QueuedIds(const SpawnerData& spawner) {
  std::vector<std::string> ids;
  for (const auto& entry : spawner._SpawnerSavableObject) ids.push_back(entry->_ItemId);
  return ids;
}

TEST(WorldSwitch, TheNextWorldButtonSwitchesBehindTheLoadingBarStepByStep) {
  GameRoom room;
  room.Clock();
  SavedIn(room, "Cottage", true);
  // The town was completed during this session: the start-up checks found nothing to do.
  room.Player()._AllFurnituresBuild = false;
  room.Prefs().SavePlayerData();
  RecordWorldEvents(room);
  room.SetUp();
  room.Player()._AllFurnituresBuild = true;
  ASSERT_TRUE(room.manager->CanShowNewWorld());
  room.manager->TryShowNewWorld();
  EXPECT_EQ(Count(room.calls, "NextWorldUnlocked"), 1);

  const std::size_t seen = room.calls.size();
  room.manager->OnNextWorldShouldBeConfigured();
  EXPECT_TRUE(room.Loading().IsShowing());
  EXPECT_TRUE(room.manager->IsSwitchingWorld());
  EXPECT_FLOAT_EQ(room.Loading().progressBarTarget(), 0.1f);
  ASSERT_TRUE(room.StepUntil([] { return WorldLoader::Instance()->worldLoaded(); }));

  struct Frame {
    float bar;
    std::vector<std::string> calls;
  };
  // From the frame after the assets are in.
  const Frame expected[] = {
      {0.7f, {}},
      {0.8f, {}},
      {0.9f, {"OnNewWorldSetuped"}},
      {1.0f, {}},
      {1.0f, {"CurrencyAdded SOFT"}},
  };
  std::size_t mark = room.calls.size();
  EXPECT_EQ(room.CallsSince(seen), std::vector<std::string>{});
  for (std::size_t frame = 0; frame < std::size(expected); ++frame) {
    room.Steps(1);
    SCOPED_TRACE("frame " + std::to_string(frame));
    EXPECT_FLOAT_EQ(room.Loading().progressBarTarget(), expected[frame].bar);
    EXPECT_EQ(room.CallsSince(mark), expected[frame].calls);
    mark = room.calls.size();
    EXPECT_EQ(room.Music(), frame == 4 ? "Muzyka_beach" : "Muzyka_house");
    if (frame == 3) {
      // Every record is switched, yet nothing of it is on the disk: a kill here restarts in the
      // old world, with its town complete, as before the button.
      EXPECT_EQ(room.File<PlayerData>("/userPreferences.dat")->_worldName, "Cottage");
    }
  }
  EXPECT_FALSE(room.manager->IsSwitchingWorld());

  const PlayerData& player = room.Player();
  EXPECT_EQ(player._worldName, "Seaside");
  EXPECT_TRUE(player._IsWorldConfigured);
  EXPECT_FALSE(player._AllFurnituresBuild);
  EXPECT_FALSE(player._IsUIBagsConfigured);
  EXPECT_EQ(player._Currency[3]->_Count, 0);
  ASSERT_EQ(player._worldsDatesDatas.size(), 1u);
  EXPECT_EQ(player._worldsDatesDatas[0]->WorldID, "Seaside");
  ASSERT_EQ(room.coinsAdded.size(), 1u);
  EXPECT_EQ(room.coinsAdded[0], std::make_pair(CurrencyType::SOFT, 6));
  EXPECT_EQ(player._Currency[0]->_Count, 106);

  room.Steps(7);
  EXPECT_EQ(Count(room.calls, "OnNewWorldItemsSold"), 0);
  room.Steps(1);  // 1 s after the switch
  EXPECT_EQ(Count(room.calls, "OnNewWorldItemsSold"), 1);
  EXPECT_FALSE(room.Loading().IsShowing());

  // With the backpack's items settled (no popup here: nothing in it fetches coins) the switch
  // lands as a whole: the new world is what a restart finds.
  room.Steps(2);
  EXPECT_EQ(room.File<PlayerData>("/userPreferences.dat")->_worldName, "Seaside");
  // The new world's quests are started and saved with it.
  EXPECT_TRUE(room.File<QuestData>("/quest.dat")->_IsWhimQuestProgressSaveConfigured);
  // The items of the world left behind are paid for (level 3: 4, level 2: 2) and leave the
  // queue's file in the same step.
  EXPECT_EQ(room.File<PlayerData>("/userPreferences.dat")->_Currency[0]->_Count, 106);
  EXPECT_EQ(QueuedIds(*room.File<SpawnerData>("/spawner.dat")),
            (std::vector<std::string>{"shells-1", "bag-flowers-1", "coins-1"}));
  // The new world's NPCs get their records.
  const auto npcs = room.File<NPCData>("/npc.dat");
  std::vector<std::string> ids;
  for (const auto& save : npcs->_NPCSave) ids.push_back(save->_npcID);
  EXPECT_NE(std::find(ids.begin(), ids.end(), "npc-seal"), ids.end());
}

// A kill anywhere in the switch must never leave an item both paid for and still waiting: the
// files keep the state before it until the sold items leave the queue with their coins.
TEST(WorldSwitch, SoldItemsLeaveTheQueuesFileTogetherWithTheirCoins) {
  GameRoom room;
  room.Clock();
  SavedIn(room, "Cottage", false);
  room.SetUp();
  const int coinsBefore = room.Player()._Currency[0]->_Count;
  std::vector<std::vector<std::string>> queuedWhenPaid;
  GameAction::CurrencyAdded.Add([&](CurrencyType type, int) {
    if (type == CurrencyType::SOFT) queuedWhenPaid.push_back(QueuedIds(*room.File<SpawnerData>("/spawner.dat")));
  });
  room.manager->OnNextWorldShouldBeConfigured();
  ASSERT_TRUE(room.StepUntil([&] { return !room.manager->IsSwitchingWorld(); }));
  room.Steps(10);  // past the settling of the backpack, 1 s on
  ASSERT_EQ(queuedWhenPaid.size(), 1u);
  EXPECT_EQ(queuedWhenPaid[0], (std::vector<std::string>{"flowers-3", "shells-1", "bag-flowers-1", "bakery-2", "coins-1"}))
      << "nothing of the switch is on the disk while it runs";
  EXPECT_EQ(QueuedIds(*room.File<SpawnerData>("/spawner.dat")), (std::vector<std::string>{"shells-1", "bag-flowers-1", "coins-1"}));
  int paid = 0;
  for (const auto& [type, count] : room.coinsAdded)
    if (type == CurrencyType::SOFT) paid += count;
  EXPECT_GT(paid, 0);
  EXPECT_EQ(room.File<PlayerData>("/userPreferences.dat")->_Currency[0]->_Count, coinsBefore + paid);
  EXPECT_EQ(room.File<PlayerData>("/userPreferences.dat")->_worldName, "Seaside");
}

TEST(WorldSwitch, ATownCompletedBeforeAQuitSwitchesOnceDuringTheNextStart) {
  GameRoom room;
  room.Clock();
  SavedIn(room, "Cottage", true);
  RecordWorldEvents(room);
  room.Create();
  // The 2-s check after creation leaves a room that is not set up yet alone.
  room.Steps(24);
  EXPECT_FALSE(room.manager->IsSwitchingWorld());
  EXPECT_EQ(room.Player()._worldName, "Cottage");
  room.SetUp();
  // Step 6 of the set-up found the town complete; the 2-s check then finds nothing to do.
  ASSERT_TRUE(room.StepUntil([&] { return !room.manager->IsSwitchingWorld() && !room.Loading().IsShowing(); }));
  room.Steps(40);
  EXPECT_EQ(room.Player()._worldName, "Seaside");
  EXPECT_EQ(Count(room.calls, "OnNewWorldSetuped"), 1);
  EXPECT_EQ(Count(room.calls, "OnNewWorldItemsSold"), 1);
  EXPECT_EQ(Count(room.calls, "NextWorldUnlocked"), 0);  // no popup, no prize
  EXPECT_EQ(room.coinsAdded.size(), 1u);
  EXPECT_FALSE(room.Loading().IsShowing());
}

TEST(WorldSwitch, OnlyACompleteTownThatIsNotTheLastWorldOpensTheNextWorld) {
  struct Case {
    const char* world;
    bool built;
    bool canShow;
    const char* switchesTo;
  };
  const Case cases[] = {
      {"Cottage", true, true, "Seaside"},
      {"Cottage", false, false, nullptr},
      {"Seaside", true, false, nullptr},  // the last world
      {"Atlantis", true, true, "Seaside"},  // a world the content does not know is played as the first one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.world + std::string(c.built ? " built" : " unbuilt"));
    GameRoom room;
    room.Clock();
    SavedIn(room, c.world, false);
    RecordWorldEvents(room);
    room.SetUp();
    room.Player()._AllFurnituresBuild = c.built;
    EXPECT_EQ(room.manager->CanShowNewWorld(), c.canShow);
    room.manager->TryShowNewWorld();
    EXPECT_EQ(Count(room.calls, "NextWorldUnlocked"), c.canShow ? 1 : 0);
    if (!c.switchesTo) continue;
    room.manager->OnNextWorldShouldBeConfigured();
    ASSERT_TRUE(room.StepUntil([&] { return !room.manager->IsSwitchingWorld(); }));
    EXPECT_EQ(room.Player()._worldName, c.switchesTo);
  }
}

TEST(WorldSwitch, ASwitchWaitsForNetworkTimeAndASecondRequestWhileOneRunsIsIgnored) {
  GameRoom room;
  room.Clock();
  SavedIn(room, "Cottage", false);
  RecordWorldEvents(room);
  room.SetUp();
  room.Player()._AllFurnituresBuild = true;
  room.SetOnline(false);
  room.manager->OnNextWorldShouldBeConfigured();
  room.Steps(40);
  EXPECT_EQ(room.Player()._worldName, "Cottage");
  EXPECT_TRUE(room.Player()._AllFurnituresBuild);
  EXPECT_FLOAT_EQ(room.Loading().progressBarTarget(), 0.0f);
  room.manager->OnNextWorldShouldBeConfigured();

  room.SetOnline(true);
  ASSERT_TRUE(room.StepUntil([&] { return !room.manager->IsSwitchingWorld(); }));
  room.Steps(40);
  EXPECT_EQ(room.Player()._worldName, "Seaside");
  EXPECT_EQ(Count(room.calls, "OnNewWorldSetuped"), 1);
  EXPECT_EQ(room.coinsAdded.size(), 1u);
}

TEST(WorldSwitch, EnteringTheFirstWorldOfAnUpdateClosesTheExtraQuestsAndClearsTheStars) {
  for (const bool fromUpdate : {true, false}) {
    SCOPED_TRACE(fromUpdate ? "the update's first world" : "no world added");
    GameRoom room;
    room.Clock();
    SavedIn(room, "Cottage", false);
    room.Create()._FirstWorldFromNewUpdate = fromUpdate ? room.World("Seaside") : nullptr;
    room.SetUp();
    AllLevelsCompletedManager::Instance()->_progressTextMesh->SetText("");
    room.manager->OnNextWorldShouldBeConfigured();
    ASSERT_TRUE(room.StepUntil([&] { return !room.manager->IsSwitchingWorld(); }));
    room.Steps(10);  // the switch lands with the settling of the backpack, 1 s on
    EXPECT_EQ(room.File<QuestData>("/quest.dat")->_canDoExtraWorldQuests, !fromUpdate);
    // Only closing the extra quests refreshes the bonus-skin progress.
    EXPECT_EQ(!room.SkinProgressText().empty(), fromUpdate);
    EXPECT_EQ(room.Player()._Currency[3]->_Count, 0);
  }
}

// The stars start again at 0 in a new world; a counter told only at the next gain would show the
// last world's stars until then.
TEST(WorldSwitch, TheClearedStarsReachTheCountersAtOnce) {
  GameRoom room;
  room.Clock();
  SavedIn(room, "Cottage", false);
  room.SetUp();
  std::vector<int> starsShown;
  GameAction::CurrencyUIShouldRefresh.Add([&](CurrencyType type) {
    if (type == CurrencyType::STARS) starsShown.push_back(room.Player()._Currency[3]->_Count);
  });
  room.manager->OnNextWorldShouldBeConfigured();
  ASSERT_TRUE(room.StepUntil([&] { return !room.manager->IsSwitchingWorld(); }));
  EXPECT_EQ(starsShown, std::vector<int>{0});
}

TEST(WorldSwitch, TheWorldSaveRepairOnlyActsOnAPlayerSentBackToTheFirstWorldWithAnOpenEntry) {
  struct Case {
    const char* name;
    bool hasEntry;
    std::string endDate;
    const char* world;
    bool repaired;
  };
  const Case cases[] = {
      {"open entry in the first world", true, "", "Cottage", true},
      {"no entry for the last world", false, "", "Cottage", false},
      {"entry already ended", true, "5/1/2026 10:00:00 AM", "Cottage", false},
      {"not in the first world", true, "", "Seaside", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameRoom room;
    room.Clock();
    SavedIn(room, c.world, false);
    room.Saved([&](UserPreferences& prefs) {
      if (!c.hasEntry) return;
      auto entry = std::make_shared<WorldDateData>("Cottage", "4/1/2026 10:00:00 AM");
      entry->EndDate = c.endDate;
      prefs.playerData()->_worldsDatesDatas.push_back(entry);
    });
    // The content's second world stands for the first world an update added.
    room.Create()._FirstWorldFromNewUpdate = room.World("Seaside");
    room.SetUp();
    room.manager->TryFixWorldSave();
    const auto saved = room.File<PlayerData>("/userPreferences.dat");
    EXPECT_EQ(room.Player()._AllFurnituresBuild, c.repaired);
    EXPECT_EQ(saved->_AllFurnituresBuild, c.repaired);
    if (c.hasEntry) {
      EXPECT_EQ(saved->_worldsDatesDatas.at(0)->EndDate.empty(), !c.repaired && c.endDate.empty());
    }
    EXPECT_EQ(saved->_worldName, c.world);
  }
}

}  // namespace
