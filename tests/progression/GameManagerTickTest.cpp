// The game room's per-frame upkeep once it is set up: the no-internet notice, the NPC records and
// the time stamp every 5 s of network time, and the refresh on resume, focus and a take; the NPC
// file is written when an entry is made, not for a count that follows from its start.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/time/DateTimeHelper.h"
#include "tests/progression/GameRoomFixture.h"

namespace {

using gameroom_test::GameRoom;

const engine::DateTime kStart(testsupport::TestEngine::kStartTicks);

// Whole seconds the first NPC's record has counted, in the game or (`onFile`) in the NPC file.
std::int64_t CountedSeconds(GameRoom& room, bool onFile = false) {
  const auto npcs = onFile ? room.File<NPCData>("/npc.dat") : room.Prefs().npcData();
  if (!npcs || npcs->_NPCSave.empty()) return -1;
  return npcs->_NPCSave[0]->_PassedTimeToGenerateCurrencyInTicks / engine::TimeSpan::TicksPerSecond;
}

// A game already in the first world, whose NPC records the set-up creates.
void SavedInCottage(GameRoom& room) {
  room.Saved([](UserPreferences& prefs) {
    prefs.playerData()->_firstPlay = false;
    prefs.playerData()->_IsWorldConfigured = true;
    prefs.playerData()->_worldName = "Cottage";
  });
}

TEST(GameManagerTick, TheFirstUpkeepRunsAtOnceAndTheNextOnlyAfterMoreThanFiveSeconds) {
  GameRoom room;
  room.Clock();
  auto& manager = room.Create();
  room.StartSetUp();
  ASSERT_TRUE(room.StepUntil([&] { return manager.Initialized(); }));
  const std::string stampAtCreation = room.Player()._DateTimeValue;
  const auto onFileAtSetUp = CountedSeconds(room, true);
  EXPECT_EQ(stampAtCreation, DateTimeHelper::DateTimeToText(kStart));  // a new game is stamped once time is valid

  room.Steps(1);  // the first frame after the set-up
  const engine::DateTime first = room.Now();
  EXPECT_EQ(room.Player()._DateTimeValue, DateTimeHelper::DateTimeToText(first));
  EXPECT_EQ(CountedSeconds(room), static_cast<std::int64_t>((first - kStart).TotalSeconds()));

  // The last upkeep is kept as its text says, to the whole second.
  const engine::DateTime last = DateTimeHelper::DateTimeParse(room.Player()._DateTimeValue);
  const engine::DateTime exactlyFive = last.AddSeconds(5.0);
  ASSERT_TRUE(room.StepUntil([&] { return room.Now() >= exactlyFive; }));
  ASSERT_EQ(room.Now(), exactlyFive);
  EXPECT_EQ(room.Player()._DateTimeValue, DateTimeHelper::DateTimeToText(first));
  EXPECT_EQ(CountedSeconds(room), static_cast<std::int64_t>((first - kStart).TotalSeconds()));

  room.Steps(1);
  EXPECT_EQ(room.Player()._DateTimeValue, DateTimeHelper::DateTimeToText(room.Now()));
  EXPECT_EQ(CountedSeconds(room), static_cast<std::int64_t>((room.Now() - kStart).TotalSeconds()));
  // The file keeps what the set-up wrote with the new entries: the counts follow from their
  // saved starts, which the next start reads.
  EXPECT_EQ(CountedSeconds(room, true), onFileAtSetUp);
}

TEST(GameManagerTick, WithoutNetworkTimeTheNoticeRepeatsEveryFrameAndTheUpkeepWaits) {
  GameRoom room;
  room.Clock();
  int notices = 0;
  GameAction::OnNoInternetConnection.Add([&] { ++notices; });
  room.Create();
  room.SetOnline(false);
  room.StartSetUp();
  room.Steps(5);
  EXPECT_EQ(notices, 0);  // nothing before the room is set up
  EXPECT_FALSE(room.manager->Initialized());

  room.SetOnline(true);
  room.SetUp();
  room.SetOnline(false);
  const std::string stamp = room.Player()._DateTimeValue;
  const auto counted = CountedSeconds(room);
  const int before = notices;
  room.Steps(80);  // 10 s
  EXPECT_EQ(notices - before, 80);
  EXPECT_EQ(room.Player()._DateTimeValue, stamp);
  EXPECT_EQ(CountedSeconds(room), counted);

  room.SetOnline(true);
  room.Steps(1);
  EXPECT_EQ(notices - before, 80);
  EXPECT_EQ(room.Player()._DateTimeValue, DateTimeHelper::DateTimeToText(room.Now()));
  EXPECT_GT(CountedSeconds(room), counted);
}

TEST(GameManagerTick, ResumeFocusAndATakeRefreshTheNPCRecordsOnlyOnceTheRoomIsSetUp) {
  GameRoom room;
  room.Clock();
  SavedInCottage(room);
  room.Create();
  room.t->NotifyPause(false);
  room.t->NotifyFocus(true);
  room.Steps(1);
  EXPECT_EQ(CountedSeconds(room), -1);  // no record made before the set-up

  room.SetUp();
  const engine::DateTime started = DateTimeHelper::DateTimeParse(room.File<NPCData>("/npc.dat")->_NPCSave[0]->_StartGenerateTime);
  auto expectCounted = [&] { return static_cast<std::int64_t>((room.Now() - started).TotalSeconds()); };

  struct Notice {
    const char* name;
    std::function<void()> send;
    bool refreshes;
  };
  const Notice notices[] = {
      {"pause", [&] { room.t->NotifyPause(true); }, false},
      {"resume", [&] { room.t->NotifyPause(false); }, true},
      {"focus lost", [&] { room.t->NotifyFocus(false); }, false},
      {"focus back", [&] { room.t->NotifyFocus(true); }, true},
      {"take", [] { GameAction::OnNPCTaken.Invoke(nullptr); }, true},
  };
  for (const Notice& notice : notices) {
    SCOPED_TRACE(notice.name);
    // Right after an upkeep, so the next one stays out of the way; then 1 s later.
    const std::string stamp = room.Player()._DateTimeValue;
    ASSERT_TRUE(room.StepUntil([&] { return room.Player()._DateTimeValue != stamp; }));
    room.Steps(8);
    const auto before = CountedSeconds(room);
    ASSERT_LT(before, expectCounted());
    notice.send();
    room.Steps(1);
    EXPECT_EQ(CountedSeconds(room), notice.refreshes ? expectCounted() : before);
  }
}

TEST(GameManagerTick, AGenerationStartAheadOfTheClockOrUnreadableCountsFromNow) {
  GameRoom room;
  room.Clock();
  SavedInCottage(room);
  room.Create();
  room.SetUp();
  const std::string cases[] = {DateTimeHelper::DateTimeToText(room.Now().AddYears(64)), "not a date", ""};
  for (const std::string& start : cases) {
    SCOPED_TRACE(start);
    NPCSave& save = *room.Prefs().npcData()->_NPCSave[0];
    save._StartGenerateTime = start;
    GameAction::OnNPCTaken.Invoke(nullptr);
    room.Steps(1);
    EXPECT_EQ(CountedSeconds(room), 0) << "never negative, never counted from the year 1";
    EXPECT_LE(std::abs((DateTimeHelper::DateTimeParse(save._StartGenerateTime) - room.Now()).TotalSeconds()), 1.0)
        << "the start is saved as now";
    const std::string settled = save._StartGenerateTime;
    room.t.RunFor(3, gameroom_test::kFrame);
    GameAction::OnNPCTaken.Invoke(nullptr);
    room.Steps(1);
    EXPECT_EQ(save._StartGenerateTime, settled);
    EXPECT_GE(CountedSeconds(room), 2) << "generation moves on from the settled start";
  }
}

}  // namespace
