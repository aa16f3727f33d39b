/*
 * Checks how the player, grids and shop records come by their dates. Most tests start a dated step
 * while the fixture's time source holds back its answer, see that the records are still unchanged,
 * then call TimeBecomesValid and look at what the waiting step did. The save requests gathered in
 * `writes` show which files a step asked to store, and in what order. The last test needs no
 * network time: it reads shop entries whose date is still a text and expects ticks.
 */
#include <memory>

#include "core/save/UserPreferences.h"
#include "core/save/records/NewRecord.h"
#include "core/save/records/PlayerData.h"
#include "core/save/records/ShopSaveData.h"
#include "core/time/DateTimeHelper.h"
#include "engine/io/JsonRecord.h"
#include "tests/core/save/records/RecordFixture.h"
#include "tests/support/FakeTimeSource.h"

using engine::DateTime;
using engine::DateTimeKind;
using recordtest::Asset;
using testsupport::FakeTimeSource;

namespace {

struct Index {
  int x, y;
};
// Carries just what a layout tile needs for SetupWorld. `_Item` may be null, and the saved row
// then gets "-" as its item id.
struct LayoutTile {
  Index _Index;
  Grids::WorldGridTileState _State;
  const Asset* _Item;
};

// The player record's dated steps, with network time that arrives when the test says so.
struct DatedRecords : recordtest::RecordFixture {
  const DateTime networkTime{2026, 12, 20, 17, 27, 22, DateTimeKind::Utc};
  testsupport::TimeRig rig;

  DatedRecords() {
    // A device clock a few hours off: near enough for the one source to set the game clock.
    t.deviceClock().Set(networkTime.AddHours(-3).Ticks());
    // In Hold mode the request stays unanswered until Succeed is called, which gives each test a
    // stretch without valid time. The answer is filled in before that can happen.
    rig = testsupport::BuildTimeRig(t, FakeTimeSource::Mode::Hold);
    rig.source->answer = networkTime;
    t.Step();  // the first request goes out and stays open
  }
  // Relies on the request the constructor's step left open. The answer alone is not enough for the
  // tests: they look at the records after the engine has had a step to act on it.
  void TimeBecomesValid() {
    rig.source->Succeed();
    t.Step();
  }
  std::string NetworkText() const { return DateTimeHelper::DateTimeToText(networkTime); }
};

TEST_F(DatedRecords, ANewPlayerIsStampedOnceTimeIsValidButARecordFromAFileKeepsItsTime) {
  // The three records differ in how they are made. Only the one from NewRecord is due a stamp; the
  // one read from "{}" has an equally empty time and must keep it, so emptiness alone may not
  // trigger the stamp.
  auto fresh = NewRecord<PlayerData>();
  auto fromFile = std::make_shared<PlayerData>();
  engine::io::FromText(R"({"_EnergyTime":"6/1/2026 9:00:00 AM"})", *fromFile);
  auto oldFile = std::make_shared<PlayerData>();
  engine::io::FromText("{}", *oldFile);
  // Several steps, so a stamp that was merely delayed by a frame would show up here.
  t.Steps(3);
  EXPECT_EQ(fresh->_EnergyTime, "");

  TimeBecomesValid();
  EXPECT_EQ(fresh->_EnergyTime, NetworkText());
  EXPECT_EQ(fromFile->_EnergyTime, "6/1/2026 9:00:00 AM");
  EXPECT_EQ(oldFile->_EnergyTime, "");

  // With time already valid the stamp is immediate.
  auto later = NewRecord<PlayerData>();
  EXPECT_FALSE(later->_EnergyTime.empty());
}

TEST_F(DatedRecords, SettingUpAWorldWaitsForTimeThenCopiesItsLayoutOnce) {
  const Asset apple{"a1", "Apple"};
  using S = Grids::WorldGridTileState;
  const std::vector<LayoutTile> meadow = {{{0, 0}, S::ITEM, &apple}, {{0, 1}, S::EMPTY, nullptr}, {{1, 0}, S::LOCKED, &apple}};
  auto grids = std::make_shared<GridsSave>();
  // Keeps the pointer, not a copy, because set-up puts a new object in its place; comparing
  // pointers tells whether that has happened.
  const auto oldWorld = grids->_WorldGridTileSave;
  auto player = std::make_shared<PlayerData>();

  player->SetupWorld("Meadow", meadow, grids);
  t.Steps(2);
  EXPECT_FALSE(player->_IsWorldConfigured);
  EXPECT_EQ(grids->_WorldGridTileSave, oldWorld);
  EXPECT_TRUE(writes.empty());

  TimeBecomesValid();
  EXPECT_TRUE(player->_IsWorldConfigured);
  EXPECT_EQ(player->_worldName, "Meadow");
  const auto& rows = grids->_WorldGridTileSave->_GridTilesForSave;
  ASSERT_EQ(rows.size(), 3u);  // layout order, matched later by index
  EXPECT_EQ(rows[0]->_ItemID, "a1");
  EXPECT_EQ(rows[1]->_ItemID, "-");
  EXPECT_EQ(rows[1]->_Index, (Vector2Int{0, 1}));
  EXPECT_EQ(rows[2]->_State, S::LOCKED);
  EXPECT_EQ(rows[2]->_WandCooldownStartedTime, "");
  EXPECT_EQ(rows[2]->_Bomb_RequiredItem, nullptr);
  ASSERT_EQ(player->_worldsDatesDatas.size(), 1u);
  EXPECT_EQ(player->_worldsDatesDatas[0]->WorldID, "Meadow");
  EXPECT_EQ(player->_worldsDatesDatas[0]->StartDate, NetworkText());
  // Comparing the vectors fixes the order as well as the number: one request for the grids, then
  // one for the player record.
  EXPECT_EQ(writes, (std::vector<SaveFileId>{SaveFileId::GridsData, SaveFileId::PlayerData}));

  // A second call before the next world switch changes nothing.
  writes.clear();
  const auto configured = grids->_WorldGridTileSave;
  // A different name and an empty layout, so any part of the set-up that ran in spite of the flag
  // would change something checked below.
  player->SetupWorld("Harbour", std::vector<LayoutTile>{}, grids);
  EXPECT_EQ(grids->_WorldGridTileSave, configured);
  EXPECT_EQ(player->_worldName, "Meadow");
  EXPECT_TRUE(writes.empty());

  // Coming back to a world played before keeps its first start date.
  player->_worldsDatesDatas[0]->StartDate = "1/1/2026 8:00:00 AM";
  // Clearing the flag is what lets set-up run again. Time is valid by now, so the call takes
  // effect without another step.
  player->_IsWorldConfigured = false;
  player->SetupWorld("Meadow", meadow, grids);
  EXPECT_EQ(player->_worldsDatesDatas.size(), 1u);
  EXPECT_EQ(player->_worldsDatesDatas[0]->StartDate, "1/1/2026 8:00:00 AM");
  EXPECT_NE(grids->_WorldGridTileSave, configured);  // the world's rows start again from the layout
}

TEST_F(DatedRecords, ADuplicateIsMarkedOnItsRowWithItsCreationAsFileTime) {
  auto grids = std::make_shared<GridsSave>();
  using S = Grids::WorldGridTileState;
  grids->_WorldGridTileSave->_GridTilesForSave = {
      std::make_shared<GridTileForSave<S>>(Vector2Int{0, 0}, S::ITEM, "a1"),
      std::make_shared<GridTileForSave<S>>(Vector2Int{3, 2}, S::ITEM, "a2")};
  PlayerData player;
  // Both calls are made before time is valid, so the missing row at (9, 9) is met, if at all, when
  // the waiting step runs, and must not disturb the other one.
  player.OnShouldSaveDuplicate({3, 2}, grids);
  player.OnShouldSaveDuplicate({9, 9}, grids);  // no row: nothing happens
  EXPECT_FALSE(grids->_WorldGridTileSave->_GridTilesForSave[1]->_IsDuplicate);

  TimeBecomesValid();
  const auto& rows = grids->_WorldGridTileSave->_GridTilesForSave;
  EXPECT_FALSE(rows[0]->_IsDuplicate);
  EXPECT_TRUE(rows[1]->_IsDuplicate);
  // Network time plus the frame that ran the step.
  const auto since = DateTime::FromFileTimeUtc(rows[1]->_DateOfCreation) - networkTime;
  EXPECT_GE(since.TotalSeconds(), 0);
  EXPECT_LT(since.TotalSeconds(), 0.1);
  EXPECT_TRUE(writes.empty());  // the caller writes
}

TEST_F(DatedRecords, WithoutAGridsRecordGivenTheHeldOneIsChangedWhenTheStepRuns) {
  using S = Grids::WorldGridTileState;
  const Asset apple{"a1", "Apple"};
  const std::vector<LayoutTile> meadow = {{{0, 0}, S::ITEM, &apple}};
  UserPreferences* prefs = UserPreferences::Instance();
  auto player = prefs->playerData();
  // The two waiting steps have to run in the order they were asked for: the duplicate mark needs
  // the row at (0, 0), which exists only once the set-up has copied the layout.
  player->SetupWorld("Meadow", meadow);
  player->OnShouldSaveDuplicate({0, 0});
  // A reload before time is valid: the steps change the records held then.
  prefs->gridsSave(std::make_shared<GridsSave>());
  // The record put in just above has no rows of its own from this layout, so finding "a1" in it
  // shows that the record is looked up when the step runs, not when it is asked for.
  TimeBecomesValid();
  const auto& rows = prefs->gridsSave()->_WorldGridTileSave->_GridTilesForSave;
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->_ItemID, "a1");
  EXPECT_TRUE(rows[0]->_IsDuplicate);
}

TEST(ShopItemSaveData, OlderDateTextsBecomeTicksWhenRead) {
  testsupport::TestEngine t;
  const DateTime date{2026, 6, 1, 12, 0, 0, DateTimeKind::Utc};
  struct Case {
    std::string text;
    std::int64_t expectedTicks;
  };
  // Both text forms mean 1 June: the slashed one has the month first, the dotted one the day
  // first, and reading "01.06.2026" month first would give 6 January and fail. Ticks that are
  // already set win over the text, as 42 does, and an empty text leaves 0.
  const Case cases[] = {
      {R"({"shopItemId":"a","lastBuyDateString":"6/1/2026 12:00:00 PM","lastBuyDateTicks":0})", date.Ticks()},
      {R"({"shopItemId":"a","lastBuyDateString":"01.06.2026 12:00:00"})", date.Ticks()},
      {R"({"shopItemId":"a","lastBuyDateString":"6/1/2026 12:00:00 PM","lastBuyDateTicks":42})", 42},
      {R"({"shopItemId":"a","lastBuyDateString":"","lastBuyDateTicks":0})", 0},
  };
  for (const auto& c : cases) {
    ShopSaveData shop;
    engine::io::FromText(R"({"shopItemSaveDatas":[)" + c.text + "]}", shop);
    ASSERT_EQ(shop.shopItemSaveDatas.size(), 1u);
    EXPECT_EQ(shop.shopItemSaveDatas[0]->lastBuyDateTicks, c.expectedTicks) << c.text;
  }
}

}  // namespace
