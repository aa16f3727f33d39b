/*
 * Checks that saved time stamps lying well ahead of the clock are pulled back to now, while past,
 * empty, unreadable and barely early ones keep their value. The first test fills a SaveData in
 * memory with stamps stored as text, ticks and file times, calls Settle with a fixed now, and
 * compares both the stamps and the returned list of changed files. The second goes through the
 * saved file instead: it writes a stamp from 2090, loads it under a time source that holds its
 * answer, and expects the file to change only after that source has answered.
 */
#include "core/time/FutureStamps.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/save/SaveData.h"
#include "core/save/UserPreferences.h"
#include "core/time/DateTimeHelper.h"
#include "tests/support/FakeTimeSource.h"
#include "tests/support/SavedFiles.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

TEST(FutureStamps, StampsAheadOfTheClockBecomeNowAndEveryOtherOneStays) {
  testsupport::TestEngine t;
  SaveData data(std::string(SaveData::DESKey), [] { return false; });
  const DateTime now(2026, 12, 20, 17, 27, 22, DateTimeKind::Utc);
  const std::string ahead = DateTimeHelper::DateTimeToText(DateTime(2090, 1, 1, 0, 0, 0, DateTimeKind::Utc));
  const std::string past = DateTimeHelper::DateTimeToText(now.AddMinutes(-5));
  // What another source a few seconds ahead left: no clock that ran ahead, so not rewritten.
  const std::string aFewSecondsAhead = DateTimeHelper::DateTimeToText(now.AddSeconds(20));
  const std::string nowText = DateTimeHelper::DateTimeToText(now);

  // Held by reference, so the checks after Settle see what it rewrote in place.
  PlayerData& player = *data.playerData();
  player._EnergyTime = ahead;
  player._DateTimeValue = past;
  // Only the start is given; the end stays empty and must still be empty afterwards.
  player._worldsDatesDatas.push_back(std::make_shared<WorldDateData>("Cottage", ahead));
  player._UIBagSaved = std::make_shared<PlayerData::UIBagSave>();
  // One slot each for a stamp ahead, an empty one and an unreadable one; only the first may be
  // rewritten.
  for (const std::string& start : {ahead, std::string(), std::string("no date at all")}) {
    auto slot = std::make_shared<PlayerData::UIItemBagSlot>();
    slot->_CooldownStartTime = start;
    player._UIBagSaved->_UIItemBagSlots.push_back(slot);
  }
  // The test keeps its own pointer to the row, so it can read the row's stamps after Settle
  // without searching the grid again.
  auto row = std::make_shared<WorldGridTileSave::Row>(Vector2Int{1, 1}, Grids::WorldGridTileState::ITEM, "wand-1");
  row->_DateOfCreation = DateTime(2090, 1, 1, 0, 0, 0, DateTimeKind::Utc).ToFileTimeUtc();
  row->_WandCooldownStartedTime = ahead;
  data.gridsData()->_WorldGridTileSave->_GridTilesForSave.push_back(row);
  data.gridsData()->_WorldGridTileSave->Bomb_DateOfLastSpawnTicks = now.AddDays(-1).Ticks();
  data.wheelOfFortuneSaveData()->LastAutoRefreshTimeTicks = now.AddYears(60).Ticks();
  auto npc = std::make_shared<NPCSave>();
  npc->_StartGenerateTime = aFewSecondsAhead;
  data.npcData()->_NPCSave.push_back(npc);

  const auto changed = FutureStamps::Settle(data, now);
  // The comparison includes order, and the grid file appears once although two of its stamps
  // changed. The NPC file is absent because its only stamp is 20 seconds ahead.
  EXPECT_EQ(changed, (std::vector<SaveFileId>{SaveFileId::PlayerData, SaveFileId::GridsData,
                                              SaveFileId::WheelOfFortuneData}));
  EXPECT_EQ(player._EnergyTime, nowText);
  EXPECT_EQ(player._DateTimeValue, past);
  EXPECT_EQ(player._worldsDatesDatas[0]->StartDate, nowText);
  EXPECT_EQ(player._worldsDatesDatas[0]->EndDate, "") << "no end is not an end in the future";
  EXPECT_EQ(player._UIBagSaved->_UIItemBagSlots[0]->_CooldownStartTime, nowText);
  EXPECT_EQ(player._UIBagSaved->_UIItemBagSlots[1]->_CooldownStartTime, "");
  EXPECT_EQ(player._UIBagSaved->_UIItemBagSlots[2]->_CooldownStartTime, "no date at all");
  EXPECT_EQ(row->_DateOfCreation, now.ToFileTimeUtc());
  EXPECT_EQ(row->_WandCooldownStartedTime, nowText);
  // Never set by this test; a zero must not be turned into now.
  EXPECT_EQ(row->_Bomb_CooldownStartedTimeTicks, 0);
  EXPECT_EQ(data.gridsData()->_WorldGridTileSave->Bomb_DateOfLastSpawnTicks, now.AddDays(-1).Ticks());
  EXPECT_EQ(data.wheelOfFortuneSaveData()->LastAutoRefreshTimeTicks, now.Ticks());
  EXPECT_EQ(npc->_StartGenerateTime, aFewSecondsAhead);
  // The rewritten stamps now equal the same now, so a second pass finds nothing ahead of it.
  EXPECT_TRUE(FutureStamps::Settle(data, now).empty()) << "settled once, settled for good";
}

TEST(FutureStamps, TheLoadedSaveIsSettledOnTheFilesOnceNetworkTimeIsValid) {
  testsupport::TestEngine t;
  {
    SaveData earlier(std::string(SaveData::DESKey), [] { return true; });
    earlier.playerData()->_EnergyTime = "1/1/2090 12:00:00 AM";
    earlier.SavePlayerData();
  }
  // In Hold mode the request stays pending, so there is no network time during the first steps.
  auto rig = testsupport::BuildTimeRig(t, testsupport::FakeTimeSource::Mode::Hold);
  UserPreferences& prefs = *UserPreferences::Instance();
  prefs.canSave(true);
  t.Steps(3);
  // Read from disk rather than memory, to show that the file itself was left alone.
  EXPECT_EQ(testsupport::ReadSavedFile<PlayerData>(t.dataDir() / "userPreferences.dat")->_EnergyTime,
            "1/1/2090 12:00:00 AM")
      << "not on the device's clock";
  rig.source->Succeed();
  // The steps after the answer give the game time to settle the stamp and write the file.
  t.Steps(2);
  const auto saved = testsupport::ReadSavedFile<PlayerData>(t.dataDir() / "userPreferences.dat");
  // Comparing only the year keeps the check independent of the exact moment at which the stamp was
  // settled.
  EXPECT_EQ(DateTimeHelper::DateTimeParse(saved->_EnergyTime).Year(), 2026);
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Warning, "later than the game clock"));
}

}  // namespace
