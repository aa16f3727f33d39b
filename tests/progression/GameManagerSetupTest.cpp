// The game room's set-up after loading: one step per frame behind the loading bar, the records it
// completes, and the hand-over to the first screen and the tutorials.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/database/EnumNames.h"
#include "core/time/DateTimeHelper.h"
#include "progression/energy/EnergyManager.h"
#include "progression/town/TownGlobalManager.h"
#include "tests/progression/GameRoomFixture.h"

namespace {

using gameroom_test::GameRoom;
using Calls = std::vector<std::string>;

// Puts the hub events into the same list that the fixture's seam recorders write to, so a test can
// check the order between the two kinds. Call it before the step under test, because an event sent
// earlier leaves no entry. The handlers hold a reference to the list and stay subscribed until the
// fixture's destructor clears the hubs.
void RecordHubs(GameRoom& room) {
  auto& calls = room.calls;
  GameAction::GameManagerInitialized.Add([&calls] { calls.push_back("GameManagerInitialized"); });
  GameAction::TryStartTutorial.Add([&calls] { calls.push_back("TryStartTutorial"); });
  GameAction::CurrencyUIShouldRefresh.Add(
      [&calls](CurrencyType type) { calls.push_back(std::string("CurrencyUIShouldRefresh ") + EnumName(type)); });
  UI_Actions::ShowMergingPanel.Add([&calls] { calls.push_back("ShowMergingPanel"); });
  UI_Actions::ShowHomeButtons.Add([&calls](bool show) { calls.push_back(std::string("ShowHomeButtons ") + (show ? "true" : "false")); });
  GameAction::OnFurnitureAvailabled.Add(
      [&calls](bool available) { calls.push_back(std::string("OnFurnitureAvailabled ") + (available ? "true" : "false")); });
}

TEST(GameManagerSetUp, ANewGameRunsOneStepPerFrameWithTheBarValuesAndHandsOverToTheMergeScreen) {
  GameRoom room;
  room.Clock();
  RecordHubs(room);
  auto& manager = room.Create();
  // The hubs are already listening here, so this also shows that creating the manager sends none
  // of the recorded events.
  EXPECT_EQ(room.calls, (Calls{"AnalyticsController.OnGameStarted"}));
  EXPECT_EQ(GamePlay::GameManager::Instance.get(), &manager);

  struct Frame {
    float bar;
    Calls calls;
  };
  // One row for each frame, in order: the bar's target once that frame has run, and just the calls
  // made in it. Adding, removing or moving a set-up step shifts the rows and also the frame
  // numbers compared in the loop below.
  const Frame expected[] = {
      {0.84f, {}},
      {0.88f, {}},
      {0.92f, {}},
      {0.94f, {"CurrencyUIShouldRefresh SOFT", "CurrencyUIShouldRefresh HARD", "CurrencyUIShouldRefresh ENERGY",
               "CurrencyUIShouldRefresh STARS"}},
      {0.94f, {}},
      {0.94f, {"CurrencyUIShouldRefresh ENERGY"}},
      {0.94f, {}},  // the bonus-skin progress is refreshed
      {1.0f, {"DailyQuestManager.Setup"}},
      {1.0f, {"GameManagerInitialized"}},
  };
  std::size_t seen = room.calls.size();
  room.StartSetUp();
  for (std::size_t frame = 0; frame < std::size(expected); ++frame) {
    // Frame 0 is checked without a step, because starting the routine already runs it up to its
    // first wait. The nine rows therefore need eight steps.
    if (frame > 0) room.t.Step(gameroom_test::kFrame);
    SCOPED_TRACE("frame " + std::to_string(frame));
    EXPECT_FLOAT_EQ(room.Loading().progressBarTarget(), expected[frame].bar);
    EXPECT_EQ(room.CallsSince(seen), expected[frame].calls);
    // The thresholds here and below pin the frame in which each part comes alive, and that it
    // stays so: music and town from frame 2, quests from 4, energy from 5, skin progress from 6.
    EXPECT_EQ(room.Music(), frame >= 2 ? "Muzyka_house" : "");
    // The world's town is made with the world.
    EXPECT_EQ(Town::TownGlobalManager::Instance()->currentTownSettings.get() != nullptr, frame >= 2);
    EXPECT_EQ(GamePlay::Energy::EnergyManager::initialized(), frame >= 5);
    // The world's quests start one frame before the energy.
    EXPECT_EQ(room.Prefs().questData()->_IsWhimQuestProgressSaveConfigured, frame >= 4);
    EXPECT_EQ(!room.SkinProgressText().empty(), frame >= 6);
    // Moves the mark past this frame's calls, so the next row is compared with its own calls only.
    // After the last row it also marks where the hand-over begins.
    seen = room.calls.size();
    // True on the last row only, index 8, the same frame that sends GameManagerInitialized.
    EXPECT_EQ(manager.Initialized(), frame == std::size(expected) - 1);
  }
  // The bar passes through this value within a single frame, which ends at 1.0, so the table
  // cannot show it. The fixture reads the bar inside the daily-quest call instead.
  EXPECT_FLOAT_EQ(room.barAtDailyQuests, 0.96f);
  EXPECT_TRUE(room.Loading().IsShowing());  // hidden with a fade the set-up waits for

  // Stops at the first frame that records anything, so the list below must arrive complete and in
  // this order within that one frame.
  ASSERT_TRUE(room.StepUntil([&] { return room.calls.size() > seen; }));
  EXPECT_FALSE(room.Loading().IsShowing());
  EXPECT_EQ(room.CallsSince(seen),
            (Calls{"ShowMergingPanel", "TryStartTutorial", "AdsController.ManageMaxRewarded", "AdsController.ShouldCount=true",
                   "NotificationController.InitBackToGameNotification", "MiniGameManager.ShowPopups",
                   "OnFurnitureAvailabled false"}));

  // What a new game's records hold afterwards, in memory and in their files.
  const PlayerData& player = room.Player();
  EXPECT_FALSE(player._firstPlay);
  EXPECT_FALSE(room.File<PlayerData>("/userPreferences.dat")->_firstPlay);
  EXPECT_EQ(player._worldName, "Cottage");
  EXPECT_TRUE(player._IsWorldConfigured);
  ASSERT_EQ(player._worldsDatesDatas.size(), 1u);
  EXPECT_EQ(player._worldsDatesDatas[0]->WorldID, "Cottage");
  EXPECT_TRUE(player._IsCurrencyFirstSetup);
  ASSERT_EQ(player._Currency.size(), 4u);
  EXPECT_TRUE(player._IsBackpackConfigured);
  ASSERT_EQ(room.Prefs().townTasksDatas()->Datas.size(), 2u);
  EXPECT_EQ(room.Prefs().townTasksDatas()->Datas[1]->_TownTaskSave->_TownFurnishingID, "furnishing-seaside");
  EXPECT_EQ(room.Prefs().skinsData()->npcSkinsID, (std::vector<std::string>{"skin-classic"}));
  EXPECT_FALSE(player._DateTimeValue.empty());

  // The NPCs of the first world get their records, counting from their first unit's time.
  const auto npcs = room.File<NPCData>("/npc.dat");
  ASSERT_EQ(npcs->_NPCSave.size(), 3u);
  EXPECT_EQ(npcs->_NPCSave[0]->_npcID, "npc-mirel");
  EXPECT_EQ(npcs->_NPCSave[1]->_npcID, "npc-lama");
  EXPECT_EQ(npcs->_NPCSave[2]->_npcID, "npc-rabbit");
  for (const auto& save : npcs->_NPCSave) {
    EXPECT_EQ(save->_Level, 1);
    EXPECT_TRUE(save->_generateCurrency);
    EXPECT_FALSE(save->_ReadyToTake);
    EXPECT_FALSE(save->_StartGenerateTime.empty());
  }
}

TEST(GameManagerSetUp, ASavedGameKeepsItsRecordsAndWithTutorialsOffOnlyOpensTheHomeButtons) {
  GameRoom room;
  // Content changes have to come before Clock(), and the saved records before SetUp(), which
  // creates the manager that reads them.
  room.EditContent("tuning.json", [](nlohmann::json& j) { j["_showTutorial"] = false; });
  room.EditContent("npcs.json", [](nlohmann::json& j) { j["Items"][3]["_generateCurrency"] = false; });
  room.Clock();
  room.Saved([](UserPreferences& prefs) {
    PlayerData& player = *prefs.playerData();
    player._firstPlay = false;
    player.FirstSetupCurrency(777, 55, 40);
    player._IsBackpackConfigured = true;
    player._IsWorldConfigured = true;
    player._worldName = "Seaside";
    prefs.skinsData()->npcSkinsID = {"skin-winter"};
    auto hamster = std::make_shared<NPCSave>();
    hamster->_npcID = "npc-hamster";
    hamster->_Level = 3;
    hamster->_StartGenerateTime = DateTimeHelper::DateTimeToText(
        engine::DateTime(testsupport::TestEngine::kStartTicks).AddSeconds(-90.75));
    prefs.npcData()->_NPCSave.push_back(hamster);
    auto stranger = std::make_shared<NPCSave>();
    stranger->_npcID = "npc-lama";  // from an earlier world: left as it is
    // Less than one second in ticks. A refresh stores whole seconds, so an unchanged 42 at the end
    // proves the record was not recounted.
    stranger->_PassedTimeToGenerateCurrencyInTicks = 42;
    prefs.npcData()->_NPCSave.push_back(stranger);
  });
  RecordHubs(room);
  room.SetUp();

  const PlayerData& player = room.Player();
  EXPECT_EQ(player._Currency[0]->_Count, 777);
  EXPECT_EQ(player._Currency.size(), 4u);
  EXPECT_EQ(player._worldName, "Seaside");
  EXPECT_TRUE(player._worldsDatesDatas.empty());  // no world set up again
  EXPECT_EQ(room.Prefs().skinsData()->npcSkinsID, (std::vector<std::string>{"skin-winter"}));
  EXPECT_EQ(room.Music(), "Muzyka_beach");
  EXPECT_EQ(std::count(room.calls.begin(), room.calls.end(), "ShowHomeButtons true"), 1);
  EXPECT_EQ(std::count(room.calls.begin(), room.calls.end(), "ShowMergingPanel"), 0);

  const auto npcs = room.File<NPCData>("/npc.dat");
  // The two saved records keep their places, and the two NPCs that had none are appended behind
  // them. The hamster already has a record and gets no second one.
  ASSERT_EQ(npcs->_NPCSave.size(), 4u);
  const auto& hamster = *npcs->_NPCSave[0];
  EXPECT_EQ(hamster._Level, 3);
  // Whole seconds since it started: 90.75 s before the start, plus the frames of the set-up.
  const double since = (room.Now() - engine::DateTime(testsupport::TestEngine::kStartTicks)).TotalSeconds() + 90.75;
  // The tolerance of one second is needed because the count was taken before the clock is read
  // here, and the start was saved as text that keeps whole seconds only. With 0.25 s elapsed,
  // 90.75 + 0.25 is exactly 91, so a frame earlier the floor is still 90.
  EXPECT_NEAR(static_cast<double>(hamster._PassedTimeToGenerateCurrencyInTicks) / engine::TimeSpan::TicksPerSecond,
              std::floor(since), 1.0);
  EXPECT_EQ(hamster._PassedTimeToGenerateCurrencyInTicks % engine::TimeSpan::TicksPerSecond, 0);
  EXPECT_EQ(npcs->_NPCSave[1]->_PassedTimeToGenerateCurrencyInTicks, 42);
  EXPECT_EQ(npcs->_NPCSave[2]->_npcID, "npc-zaphel");
  const auto& seal = *npcs->_NPCSave[3];
  EXPECT_EQ(seal._npcID, "npc-seal");
  EXPECT_FALSE(seal._generateCurrency);
  EXPECT_EQ(seal._PassedTimeToGenerateCurrencyInTicks, 0);
}

TEST(GameManagerSetUp, DuplicatesAtTheirLifetimeAreEmptiedAndYoungerOnesStay) {
  struct Row {
    int x;
    bool duplicate;
    double ageSeconds;
    bool emptied;
  };
  // The limit is 150 s and includes it: 150 is emptied, 149 stays. The last row is far older but
  // lacks the duplicate flag, so the flag decides and not the DUPLICATE state, which all four rows
  // share.
  const Row rows[] = {{0, true, 150.0, true}, {1, true, 149.0, false}, {2, true, 4000.0, true}, {3, false, 4000.0, false}};
  GameRoom room;
  room.Clock();
  room.Saved([&](UserPreferences& prefs) {
    prefs.playerData()->_IsWorldConfigured = true;
    prefs.playerData()->_worldName = "Cottage";
    auto& grid = prefs.gridsSave()->_WorldGridTileSave->_GridTilesForSave;
    // The check runs three frames after the set-up starts; the ages count from then.
    const engine::DateTime checkTime = room.Now().AddSeconds(3 * gameroom_test::kFrame);
    for (const Row& r : rows) {
      auto row = std::make_shared<WorldGridTileSave::Row>(Vector2Int{r.x, 0}, Grids::WorldGridTileState::DUPLICATE, "flowers-2");
      row->_IsDuplicate = r.duplicate;
      // Dated back from the moment of the check, 0.375 s ahead, so the first row is exactly 150 s
      // old then. Dated from now, the ages would be off by those three frames.
      row->_DateOfCreation = checkTime.AddSeconds(-r.ageSeconds).ToFileTimeUtc();
      grid.push_back(row);
    }
  });
  room.Create();
  room.StartSetUp();
  // Must match the three frames used for checkTime above.
  room.Steps(3);  // the player-save check
  ASSERT_FLOAT_EQ(room.Loading().progressBarTarget(), 0.94f);

  const auto grids = room.File<GridsSave>("/gridsData.dat");
  const auto& saved = grids->_WorldGridTileSave->_GridTilesForSave;
  // Emptying clears a tile in place. No row is removed, so the saved rows can be compared by
  // index.
  ASSERT_EQ(saved.size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE("row " + std::to_string(i));
    EXPECT_EQ(saved[i]->_IsDuplicate, rows[i].duplicate && !rows[i].emptied);
    EXPECT_EQ(saved[i]->_State, rows[i].emptied ? Grids::WorldGridTileState::EMPTY : Grids::WorldGridTileState::DUPLICATE);
    EXPECT_EQ(saved[i]->_ItemID, rows[i].emptied ? "" : "flowers-2");
  }
}

TEST(GameManagerSetUp, ASecondManagerOnlyRemovesItself) {
  GameRoom room;
  room.Clock();
  auto& first = room.Create();
  // A value no file holds, so reading the files again would lose it.
  room.Player()._questDoneCount = 9;  // in memory only: a second manager must not read the files again
  const std::size_t seen = room.calls.size();
  auto* secondObject = engine::GameObject::Create("GameManager (2)");
  engine::Ref<GamePlay::GameManager> second = secondObject->AddComponent<GamePlay::GameManager>();
  EXPECT_TRUE(room.CallsSince(seen).empty());
  EXPECT_EQ(room.Player()._questDoneCount, 9);
  // The removal is checked a frame later, when the reference to the second manager must have
  // become empty while Instance still points to the first.
  room.Steps(1);
  EXPECT_FALSE(second);
  EXPECT_EQ(GamePlay::GameManager::Instance.get(), &first);

  // Only the first one listens for takes.
  EXPECT_EQ(GameAction::OnNPCTaken.Count(), 1u);
}

}  // namespace
