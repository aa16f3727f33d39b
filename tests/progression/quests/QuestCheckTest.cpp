// Quests against a live grid of the first world: which tiles serve a quest, what the check marks,
// which quest the character shows, the pin, the hand-in and the next quest, and a resumed game.
#include <gtest/gtest.h>

#include "core/save/records/SpawnerData.h"
#include "progression/currencies/CurrencyManager.h"
#include "tests/progression/quests/QuestRoom.h"

namespace {

using namespace questtest;

// Entries that are not a WorldTileManager are skipped, so a foreign component makes the list
// shorter and fails the comparison instead of crashing the test.
std::vector<Vector2Int> Indexes(const std::vector<engine::Ref<engine::Component>>& tiles) {
  std::vector<Vector2Int> out;
  for (const auto& tile : tiles)
    if (auto* world = dynamic_cast<WorldTileManager*>(tile.get())) out.push_back(world->TileIndex());
  return out;
}

// gtest builds a new fixture for each test and runs SetUp before its body, so each test starts in
// its own freshly started room and may change records, grid and saves freely.
class QuestCheck : public ::testing::Test {
 protected:
  QuestRoom room;
  void SetUp() override { room.Start(); }
};

TEST_F(QuestCheck, ANewWorldStartsItsFirstThreeQuestsWithTheFirstPinned) {
  EXPECT_EQ(room.InProgressNames(), (std::vector<std::string>{room.NameOf("quest-W1-1") + "*", room.NameOf("quest-W1-2"),
                                                              room.NameOf("quest-W1-3")}));
  // Read back from the save and not from memory, so this also proves that starting a new world
  // writes its quests.
  const QuestData saved = *room.File<QuestData>("/quest.dat");
  EXPECT_TRUE(saved._IsWhimQuestProgressSaveConfigured);
  // An ASSERT, because the lines below index into the list and would read past its end if it were
  // short.
  ASSERT_EQ(saved._WhimQuestProgressSaved->_WhimQuestsInProgress.size(), 3u);
  // One wanted-item entry per whim, in the quest's order.
  const auto& first = *saved._WhimQuestProgressSaved->_WhimQuestsInProgress[0];
  ASSERT_EQ(first.WhimCount(), 2);
  EXPECT_EQ(first.WhimProgression[0]->_ItemID, "flowers-2");
  EXPECT_EQ(first.WhimProgression[0]->QuantityToObtain(), 2);
  EXPECT_EQ(first.WhimProgression[1]->_ItemID, "bakery-2");
}

// Five sprouts lie on the grid, out of row order in the order they were put; a sixth is on its
// way out, coins are no basic item. The quest reserves the first N in row order.
TEST_F(QuestCheck, TheFirstWantedTilesInGridOrderAreReservedAndEveryHolderIsMarked) {
  // Row order sorts by y first, then x: (0,0), (4,0), (1,1), (5,1), (2,2), (3,2). The put order
  // differs on purpose, so a check that followed insertion order would give other lists than the
  // ones expected below.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{5, 1}, {1, 1}, {3, 2}, {0, 0}, {2, 2}, {4, 0}})
    room.Put(x, y, "flowers-2");
  room.Put(6, 0, "coins-1");
  room.LoadGrid();
  // Set after LoadGrid, on the live item. This sprout would come second in row order, so counting
  // it by mistake would shift each expected list from its second entry on.
  room.ItemAt(4, 0)->IsGonnaBeDestroyed = true;

  struct Case {
    int wanted;
    bool ready;
    int obtained;
    std::vector<Vector2Int> reserved;
  };
  // The obtained count stops at the wanted number: wanting 3 with five usable sprouts gives 3, not
  // 5. Wanting 6 gives 5 obtained but reserves nothing, since a quest that cannot be completed
  // holds no tiles.
  const Case cases[] = {
      {3, true, 3, {{0, 0}, {1, 1}, {5, 1}}},
      {5, true, 5, {{0, 0}, {1, 1}, {5, 1}, {2, 2}, {3, 2}}},
      {6, false, 5, {}},
  };
  // The cases share one grid and run in order, so marks left by one check are still there when the
  // next begins. After the case of 5 has reserved all five tiles, the case of 6 passes only if the
  // check takes those tile marks off again.
  for (const Case& c : cases) {
    SCOPED_TRACE("wanting " + std::to_string(c.wanted));
    auto record = Wanting({{"flowers-2", c.wanted}});
    room.InProgress() = {record};
    room.Quests().OnQuestShouldCheck();
    EXPECT_EQ(record->State(), c.ready ? QuestState::READY_TO_COMPLETE : QuestState::IN_PROGRESS);
    EXPECT_EQ(record->WhimProgression[0]->QuantityObtained(), c.obtained);
    EXPECT_EQ(Indexes(record->_TilesThatCanFulfillQuest), c.reserved);
    // The full list of holders does not depend on the wanted number, so the same five tiles are
    // expected in each case.
    EXPECT_EQ(Indexes(record->_allTilesThatCanFulfillQuest),
              (std::vector<Vector2Int>{{0, 0}, {1, 1}, {5, 1}, {2, 2}, {3, 2}}));
    for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {5, 1}, {2, 2}, {3, 2}}) {
      // Two separate marks: the item's follows every usable holder, the tile's only the reserved
      // ones. Wanting 3, the item on (2,2) is marked while its tile is not.
      EXPECT_TRUE(room.ItemAt(x, y)->IsReadyToPick()) << x << "," << y;
      const bool reserved = std::find(c.reserved.begin(), c.reserved.end(), Vector2Int{x, y}) != c.reserved.end();
      EXPECT_EQ(room.Tile(x, y)->ReadyToPick(), reserved) << x << "," << y;
    }
    EXPECT_FALSE(room.ItemAt(4, 0)->IsReadyToPick());
    EXPECT_FALSE(room.ItemAt(6, 0)->IsReadyToPick());
  }
}

TEST_F(QuestCheck, WithoutTheWantedItemsEveryQuestFallsBackToInProgressWithNothingReserved) {
  room.Put(0, 0, "flowers-2");
  room.LoadGrid();
  auto record = Wanting({{"flowers-2", 1}});
  room.InProgress() = {record};
  room.Quests().OnQuestShouldCheck();
  // Ready must be reached first; otherwise the expectations after the second check would also hold
  // for a check that never did anything.
  ASSERT_EQ(record->State(), QuestState::READY_TO_COMPLETE);
  // The item is sold: the next check finds nothing.
  room.Tile(0, 0)->DestroyItem();
  room.Quests().OnQuestShouldCheck();
  EXPECT_EQ(record->State(), QuestState::IN_PROGRESS);
  EXPECT_TRUE(record->_TilesThatCanFulfillQuest.empty());
  EXPECT_TRUE(record->_allTilesThatCanFulfillQuest.empty());
  EXPECT_EQ(record->WhimProgression[0]->QuantityObtained(), 0);
}

// Quests of the first world: 1 pays 10 stars, 2 a bag and 5 stars, 3 12 stars, 4 15 stars, 5 a
// bag and 8 stars, 6 and 7 20 stars each.
TEST_F(QuestCheck, ThePrioritizedQuestFollowsTheFirstRuleThatApplies) {
  auto rec = [&](const std::string& id, QuestState state = QuestState::IN_PROGRESS, bool pinned = false) {
    auto r = Quests::QuestManager::NewRecord(room.QuestById(id), state);
    r->SetPinned(pinned);
    return r;
  };
  const auto ready = QuestState::READY_TO_COMPLETE;
  struct Case {
    const char* rule;
    std::vector<std::shared_ptr<WhimQuestProgress>> records;
    std::size_t expected;
  };
  auto gone = Wanting({{"flowers-1", 1}});
  gone->_QuestID = "a quest the content no longer has";
  // Each case also holds a rival that a later rule or a later position would favour. In the bag
  // case quest 4 pays 15 stars against the 8 of quest 5 and still loses, and quest 5 beats quest 2
  // by position alone. In the star case the amounts are 10, 15 and 12, so index 1 wins. The last
  // case includes a record whose quest cannot be looked up, which must count as paying nothing.
  const Case cases[] = {
      {"the first ready beats a pinned one", {rec("quest-W1-3"), rec("quest-W1-1", QuestState::IN_PROGRESS, true), rec("quest-W1-4", ready), rec("quest-W1-6", ready)}, 2},
      {"the first pinned", {rec("quest-W1-2"), rec("quest-W1-3", QuestState::IN_PROGRESS, true), rec("quest-W1-4", QuestState::IN_PROGRESS, true)}, 1},
      {"the first paying a bag beats more stars", {rec("quest-W1-4"), rec("quest-W1-5"), rec("quest-W1-2")}, 1},
      {"the most stars", {rec("quest-W1-1"), rec("quest-W1-4"), rec("quest-W1-3")}, 1},
      {"of equal stars the earlier", {rec("quest-W1-1"), rec("quest-W1-6"), rec("quest-W1-7")}, 1},
      {"no bag and no stars: the first", {gone, Wanting({{"flowers-1", 1}})}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    // Shared pointers compare by address, so the very record from the list is required, not an
    // equal copy.
    EXPECT_EQ(Quests::ChoosePrioritizedQuest(c.records), c.records[c.expected]);
  }
  EXPECT_EQ(Quests::ChoosePrioritizedQuest({}), nullptr);
}

TEST_F(QuestCheck, HandingInThePinnedQuestPaysItTakesItsItemsAndMovesThePinToTheFirstRecord) {
  // Three sprouts for a quest that wants two: the one on (5,1) is spare and must not be among the
  // items handed in.
  room.Put(1, 1, "flowers-2");
  room.Put(3, 1, "flowers-2");
  room.Put(5, 1, "flowers-2");
  room.Put(4, 2, "bakery-2");
  room.LoadGrid();
  room.Quests().OnQuestShouldCheck();
  // Held by its own shared pointer, because the hand-in removes the record from the list and its
  // state is read afterwards.
  auto first = room.InProgress()[0];
  ASSERT_EQ(first->State(), QuestState::READY_TO_COMPLETE);
  EXPECT_EQ(room.Quests().PrioritizedWhimQuest(), first);
  // Taken before the hand-in, so the test checks the 10 stars paid whatever amount the room starts
  // with.
  const int stars = Currencies::CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::STARS);

  auto [handedIn, items] = room.Quests().OnUserClickedGiveButtonOnWhimSpeech(first, nullptr, nullptr);
  ASSERT_TRUE(handedIn);
  // The first two sprouts in row order, then the bun; the caller takes them off the grid.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0], room.ItemAt(1, 1));
  EXPECT_EQ(items[1], room.ItemAt(3, 1));
  EXPECT_EQ(items[2], room.ItemAt(4, 2));
  EXPECT_EQ(Currencies::CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::STARS), stars + 10);
  EXPECT_EQ(first->State(), QuestState::COMPLETED);
  // Quest 1 leaves, the pin passes to the record now at the front, and quest 4 is appended at the
  // end.
  EXPECT_EQ(room.InProgressNames(), (std::vector<std::string>{room.NameOf("quest-W1-2") + "*", room.NameOf("quest-W1-3"),
                                                              room.NameOf("quest-W1-4")}));
  const QuestData saved = *room.File<QuestData>("/quest.dat");
  EXPECT_EQ(saved._WhimQuestProgressSaved->CompletedQuestsID, (std::vector<std::string>{"quest-W1-1"}));
  ASSERT_EQ(saved._WhimQuestProgressSaved->_WhimQuestsInProgress.size(), 3u);
  EXPECT_TRUE(saved._WhimQuestProgressSaved->_WhimQuestsInProgress[0]->IsPinned());
  // A second hand-in of the same record is refused.
  EXPECT_FALSE(std::get<0>(room.Quests().OnUserClickedGiveButtonOnWhimSpeech(first, nullptr, nullptr)));
}

TEST_F(QuestCheck, HandingInAnUnpinnedQuestAppendsTheNextAndLeavesThePin) {
  room.Put(0, 0, "flowers-3");
  room.LoadGrid();
  room.Quests().OnQuestShouldCheck();
  auto second = room.InProgress()[1];
  ASSERT_EQ(second->State(), QuestState::READY_TO_COMPLETE);
  ASSERT_TRUE(std::get<0>(room.Quests().OnUserClickedGiveButtonOnWhimSpeech(second, nullptr, nullptr)));
  EXPECT_EQ(room.InProgressNames(), (std::vector<std::string>{room.NameOf("quest-W1-1") + "*", room.NameOf("quest-W1-3"),
                                                              room.NameOf("quest-W1-4")}));
  // Its bag found no bar to go to, so it waits with the received items instead of being lost.
  EXPECT_EQ(room.Prefs().spawnerData()->_SpawnerSavableObject.back()->_ItemId, "bag-flowers-1");
}

TEST_F(QuestCheck, TheLastQuestHandedInEndsTheListAndTheCheckShowsNoQuest) {
  room.Put(0, 0, "flowers-3");
  room.LoadGrid();
  auto record = Quests::QuestManager::NewRecord(room.QuestById("quest-W1-2"), QuestState::IN_PROGRESS);
  // Both lists are cut down to the same single quest, so the hand-in finds no follower to start.
  room.InProgress() = {record};
  room.Quests().WhimQuests = {QuestWithNPC(room.QuestById("quest-W1-2"))};
  room.Quests().OnQuestShouldCheck();
  ASSERT_TRUE(std::get<0>(room.Quests().OnUserClickedGiveButtonOnWhimSpeech(record, nullptr, nullptr)));
  EXPECT_TRUE(room.Progress()._IsQuestsCompleted);
  EXPECT_TRUE(room.InProgress().empty());
  EXPECT_EQ(room.Quests().PrioritizedWhimQuest(), nullptr);
  // Nothing is left to start.
  EXPECT_FALSE(std::get<0>(room.Quests().ManageSetupNewQuest(record)));
}

// The tail of a world's list: two quests in progress and nothing left to start. Handing the
// first in leaves the second in progress and on show; only the last hand-in ends the list.
TEST_F(QuestCheck, TheListEndsWithItsLastQuestHandedInNotWithTheLastOneStarted) {
  room.Put(0, 0, "flowers-3");
  room.Put(1, 0, "bakery-2");
  room.Put(2, 0, "bakery-2");
  room.LoadGrid();
  auto bud = Quests::QuestManager::NewRecord(room.QuestById("quest-W1-2"), QuestState::IN_PROGRESS);
  auto buns = Quests::QuestManager::NewRecord(room.QuestById("quest-W1-3"), QuestState::IN_PROGRESS);
  room.InProgress() = {bud, buns};
  room.Quests().WhimQuests = {QuestWithNPC(room.QuestById("quest-W1-2")), QuestWithNPC(room.QuestById("quest-W1-3"))};
  room.Quests().OnQuestShouldCheck();
  ASSERT_EQ(bud->State(), QuestState::READY_TO_COMPLETE);
  ASSERT_EQ(buns->State(), QuestState::READY_TO_COMPLETE);
  // A lambda, so each use reads the current balance.
  auto stars = [] { return Currencies::CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::STARS); };

  ASSERT_TRUE(std::get<0>(room.Quests().OnUserClickedGiveButtonOnWhimSpeech(bud, nullptr, nullptr)));
  EXPECT_FALSE(room.Progress()._IsQuestsCompleted);
  EXPECT_FALSE(room.File<QuestData>("/quest.dat")->_WhimQuestProgressSaved->_IsQuestsCompleted);
  EXPECT_EQ(room.InProgressNames(), std::vector<std::string>{room.NameOf("quest-W1-3")});
  EXPECT_EQ(room.Quests().PrioritizedWhimQuest(), buns) << "the quest still open is the one on show";
  EXPECT_EQ(buns->State(), QuestState::READY_TO_COMPLETE);

  // Read after the first hand-in, so the 5 stars of quest 2 do not mix with the 12 expected here.
  const int before = stars();
  ASSERT_TRUE(std::get<0>(room.Quests().OnUserClickedGiveButtonOnWhimSpeech(buns, nullptr, nullptr)));
  EXPECT_EQ(stars(), before + 12);
  EXPECT_TRUE(room.Progress()._IsQuestsCompleted);
  EXPECT_TRUE(room.File<QuestData>("/quest.dat")->_WhimQuestProgressSaved->_IsQuestsCompleted);
  EXPECT_TRUE(room.InProgress().empty());
  EXPECT_EQ(room.Quests().PrioritizedWhimQuest(), nullptr);
  EXPECT_FALSE(std::get<0>(room.Quests().OnUserClickedGiveButtonOnWhimSpeech(buns, nullptr, nullptr)));
  EXPECT_EQ(stars(), before + 12) << "a quest pays once";
}

TEST_F(QuestCheck, AResumedGameDropsTheReadyStateUntilTheNextCheckAndKeepsItsList) {
  // Forced by hand with no items on the grid, so only the resume itself can account for the state
  // going back.
  room.InProgress()[2]->State(QuestState::READY_TO_COMPLETE);
  // The pin is moved off its starting place on the first record. A resume that built the list anew
  // would pin the first again and fail the comparison of names, which carry the pin as a star.
  room.InProgress()[1]->SetPinned(true);
  room.InProgress()[0]->SetPinned(false);
  const auto before = room.InProgressNames();
  room.Quests().InitWorldQuests();
  EXPECT_EQ(room.InProgressNames(), before);
  for (const auto& r : room.InProgress()) EXPECT_EQ(r->State(), QuestState::IN_PROGRESS);
}

// The quest list may still hold the record it showed before the saves were read again.
TEST_F(QuestCheck, APinFromARecordOfBeforeAReloadReachesTheReloadedRecord) {
  // This copy keeps the old record alive while the load replaces the list's records.
  auto third = room.InProgress()[2];
  room.Prefs().Load();
  // Without two distinct records the test would prove nothing, as pinning the old one would be
  // pinning the listed one.
  ASSERT_NE(room.InProgress()[2], third);
  // The stale record is passed on purpose. The pin must land on its counterpart in the list and
  // leave quest 1, which held it until now.
  room.Quests().SetPinnedButton(third, true);
  EXPECT_EQ(room.InProgressNames(), (std::vector<std::string>{room.NameOf("quest-W1-1"), room.NameOf("quest-W1-2"),
                                                              room.NameOf("quest-W1-3") + "*"}));
  EXPECT_TRUE(room.File<QuestData>("/quest.dat")->_WhimQuestProgressSaved->_WhimQuestsInProgress[2]->IsPinned());
}

}  // namespace
