// The daily quests: drawing a set on its grid of periods, counting the game's events into it,
// claims and the all-done reward, and what a damaged record or a broken design does.
#include "shop/daily/DailyQuestManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "core/database/DebuggingContainer.h"
#include "core/database/GameData.h"
#include "tests/shop/daily/DailyQuestsFixture.h"

namespace {

using dailytest::DailyWorld;

// The design's refresh time of 1 minute 40 seconds, in seconds. Expected expiries are worked out
// from it, so the two must change together.
constexpr std::int64_t kPeriod = 100;

std::int64_t Now() { return DailyQuestManager::Now(); }

// With a set of 5, two places go to the always-available quests and three to the pool. The first
// two ids are therefore known by name, while the rest can only be checked for being distinct.
TEST(DailyQuestSet, ANewGameDrawsAFullSetWithTheAlwaysAvailableQuestsFirstAndWritesIt) {
  DailyWorld w([](nlohmann::json&, nlohmann::json& settings) { settings["dailyQuestCount"] = 5; });
  w.Manager().Setup();
  const std::int64_t now = Now();

  const std::vector<std::string> ids = w.Ids();
  ASSERT_EQ(ids.size(), 5u);
  EXPECT_EQ(ids[0], "login");
  EXPECT_EQ(ids[1], "merge-2");
  EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 5u) << "no quest twice in a set";
  EXPECT_EQ(w.Find("login")->progress, 1) << "the login starts done";
  // Index 0 is the login, which the draw has already moved to 1, so the zero check starts after
  // it.
  for (std::size_t i = 1; i < ids.size(); ++i) EXPECT_EQ(w.Record().questList[i]->progress, 0) << ids[i];
  EXPECT_EQ(w.Record().nextRefreshTime, now + kPeriod);
  EXPECT_TRUE(w.Manager().dailyRewardAvailable);
  EXPECT_FALSE(w.Manager().allDailiesDone);
  // Either of the two rewards may be drawn; what matters is that the file below names the same
  // one.
  const std::string bonus = w.Record().allCompletedRewardID;
  EXPECT_TRUE(bonus == "bonus-gems" || bonus == "bonus-coins") << bonus;

  const DailyQuestSaveData saved = w.Saved();
  EXPECT_EQ(saved.nextRefreshTime, now + kPeriod);
  EXPECT_EQ(saved.questList.size(), 5u);
  EXPECT_EQ(saved.allCompletedRewardID, bonus);

  // A login drawn from the pool starts at nothing like any other quest.
  DailyWorld pool([](nlohmann::json& quests, nlohmann::json& settings) {
    quests[0]["AlwaysAvailable"] = false;
    // One quest in the pool and one place in the set make the draw certain to be the login.
    quests = nlohmann::json::array({quests[0]});
    settings["dailyQuestCount"] = 1;
  });
  pool.Manager().Setup();
  ASSERT_NE(pool.Find("login"), nullptr);
  EXPECT_EQ(pool.Find("login")->progress, 0);
}

TEST(DailyQuestSet, DrawingASetLeavesTheGamesSharedRandomSourceAsItWas) {
  // The board's drops come from the shared source; scripted plays count on them.
  auto next = [](bool draw) {
    // Each call builds a fresh world and returns the next number of its shared source. The two
    // results agree only if the draw in Setup took nothing from that source.
    DailyWorld w;
    if (draw) w.Manager().Setup();
    return w.t->random.Range(0, 1 << 30);
  };
  EXPECT_EQ(next(true), next(false));
  // And one expiry always draws one set.
  auto set = [] {
    DailyWorld w([](nlohmann::json&, nlohmann::json& settings) { settings["dailyQuestCount"] = 5; });
    w.Manager().Setup();
    return w.Ids();
  };
  // The ids are compared in order, so the same quests in a different order would fail as well.
  EXPECT_EQ(set(), set());
}

TEST(DailyQuestSet, ASetLastsUntilItsExpiryAndTheNextOneKeepsToTheGridOfPeriods) {
  struct Case {
    const char* what;
    std::int64_t expiryFromNow;  // the saved expiry, relative to now
    bool damaged;                // a quest the design no longer has
    bool redrawn;
    // The expected expiry. An expired stamp moves on by whole periods until it lies after now: -1
    // + 100 gives 99, -250 + 300 gives 50, and 0 gives 100. A stamp too far ahead or a dropped
    // quest starts a fresh period from now instead.
    std::int64_t newExpiryFromNow;
  };
  // A draw sets an expiry at most one period ahead, so exactly 100 is still a running set while
  // 101 can only come from another clock and is redrawn.
  const Case cases[] = {
      {"still running", 30, false, false, 30},
      {"expired a moment ago", -1, false, true, 99},
      {"expired right now", 0, false, true, kPeriod},
      {"expired two and a half periods ago", -250, false, true, 50},
      {"saved by a clock far ahead", kPeriod + 1, false, true, kPeriod},
      {"exactly one period ahead", kPeriod, false, false, kPeriod},
      {"a quest the design dropped", 30, true, true, kPeriod},
      {"a damaged stamp", -4'000'000'000'000'000'000LL, false, true, kPeriod},
  };
  for (const Case& c : cases) {
    DailyWorld w;
    w.Manager().Setup();
    DailyQuestSaveData& record = w.Record();
    const std::int64_t now = Now();
    record.nextRefreshTime = now + c.expiryFromNow;
    // Freshly drawn quests are unclaimed, so a claimed mark that survives the call shows that the
    // old set was kept.
    for (const auto& quest : record.questList) quest->claimed = true;
    // Index 3 lies past the two always-available quests, so this damages a quest from the pool.
    // One unknown id is enough to have the whole set replaced.
    if (c.damaged) record.questList[3]->questID = "gone";
    // A reload links the record again, as the next start would.
    auto copy = std::make_shared<DailyQuestSaveData>(record);
    // Copying the record copies only its shared pointers. Each quest is cloned too, or the
    // reloaded record would share its quests with the old one.
    for (auto& quest : copy->questList) quest = std::make_shared<DailyQuest>(*quest);
    w.Prefs().dailyQuestSaveData(copy);

    w.Manager().GenerateDailiesIfNeeded();
    const bool redrawn = !w.Record().questList[0]->claimed;
    EXPECT_EQ(redrawn, c.redrawn) << c.what;
    EXPECT_EQ(w.Record().nextRefreshTime - now, c.newExpiryFromNow) << c.what;
    // A kept set gives no reason to write, so the file is compared only after a redraw.
    if (c.redrawn) {
      EXPECT_EQ(w.Saved().nextRefreshTime, w.Record().nextRefreshTime) << c.what;
    }
  }
}

TEST(DailyQuestSet, TheRecheckDrawsANewSetOnlyOnValidNetworkTimeAndSetupTwiceCountsOnce) {
  DailyWorld w;
  w.Manager().Setup();
  w.Manager().Setup();  // a second world's game room
  // A second subscription from the repeated Setup would make this single merge count as 2.
  GameAction::ItemMergedOnWorldGrid.Invoke(nullptr, nullptr, nullptr);
  EXPECT_EQ(w.Find("merge-5")->progress, 1) << "one merge counts once";

  const std::int64_t expiry = w.Record().nextRefreshTime;
  w.Find("login")->claimed = true;
  w.t->app.internetReachability = engine::NetworkReachability::NotReachable;
  ASSERT_FALSE(TimeManager::Instance->IsValid());
  // The clocks move 120 s, past the expiry at 100, so only the invalid network time can be what
  // keeps the old set.
  w.Wait(kPeriod + 20);
  w.t.RunFor(16);
  EXPECT_EQ(w.Record().nextRefreshTime, expiry) << "no new set on the device clock";
  EXPECT_TRUE(w.Find("login")->claimed);

  w.t->app.internetReachability = engine::NetworkReachability::ReachableViaCarrierDataNetwork;
  ASSERT_TRUE(TimeManager::Instance->IsValid());
  // The redraw comes with a later recheck and not at once, so frames are stepped until the expiry
  // changes, up to a limit.
  ASSERT_TRUE(w.t.StepUntil([&] { return w.Record().nextRefreshTime != expiry; }, 16 * 120));
  // The exact expiry depends on when the recheck ran, but a point on the grid is always after now
  // and no more than one period away.
  EXPECT_GT(w.Record().nextRefreshTime, Now());
  EXPECT_LE(w.Record().nextRefreshTime, Now() + kPeriod);
  EXPECT_FALSE(w.Find("login")->claimed);
}

TEST(DailyQuestSet, ASetDrawnWhileTheSaveGateIsClosedReachesItsFileWithTheNextRecheck) {
  DailyWorld w;
  w.Prefs().canSave(false);  // a start, before the tutorials open the gate
  w.Manager().Setup();
  ASSERT_FALSE(w.Record().questList.empty());
  // Saved() gives an empty record when there is no file, so this holds whether the file is absent
  // or has no quests.
  EXPECT_TRUE(w.Saved().questList.empty());
  w.Prefs().canSave(true);
  // Half a second more than the interval makes sure that one recheck falls within the run.
  w.t.RunFor(DailyQuestManager::kRecheckSeconds + 0.5);
  EXPECT_EQ(w.Saved().questList.size(), w.Record().questList.size());
  EXPECT_EQ(w.Saved().nextRefreshTime, w.Record().nextRefreshTime);
}

TEST(DailyQuestCounting, EachGameEventAdvancesItsQuestsClampedAtTheTargetAndWritesTheFile) {
  struct Case {
    const char* what;
    std::function<void()> raise;
    // Quests left out here must stay where the draw put them: the login at 1, all others at 0.
    std::vector<std::pair<std::string, int>> progress;  // the quests that moved
    int finished;                                        // DailyTaskFinished raised
  };
  // The 1000 coins stop at the target of 30 and finish the quest, while 2 of 5 stars only advance
  // theirs. Gems move nothing, yet they are a handled event and still write the file. The last two
  // purchases are ignored altogether.
  const Case cases[] = {
      {"a merge", [] { GameAction::ItemMergedOnWorldGrid.Invoke(nullptr, nullptr, nullptr); }, {{"merge-2", 1}, {"merge-5", 1}}, 0},
      {"a big coin gain", [] { GameAction::CurrencyAdded.Invoke(CurrencyType::SOFT, 1000); }, {{"coins-30", 30}}, 1},
      {"some stars", [] { GameAction::CurrencyAdded.Invoke(CurrencyType::STARS, 2); }, {{"stars-5", 2}}, 0},
      {"gems nobody counts", [] { GameAction::CurrencyAdded.Invoke(CurrencyType::HARD, 5); }, {}, 0},
      {"a claimed daily", [] { GameAction::CompleteDaily.Invoke(); }, {{"claims-2", 1}}, 0},
      {"a balloon run", [] { GameAction::DailyPlayedMinigame.Invoke(); }, {{"balloon-1", 1}}, 1},
      {"a bag tap", [] { GameAction::GenerateItemFromBag.Invoke(nullptr, nullptr); }, {{"bags-2", 1}}, 0},
      {"a hand-in", [] { GameAction::QuestItemsGiving.Invoke(); }, {{"wishes-1", 1}}, 1},
      {"a purchase", [] { ShopActions::OnShopItemBought.Invoke("shop-energy-pack-small"); }, {{"shop-1", 1}}, 1},
      {"the daily quest's own ad", [] { ShopActions::OnShopItemBought.Invoke("daily-claim-ad"); }, {}, 0},
      {"a pack's content after its pack", [] { ShopActions::OnShopItemBought.Invoke("pack-builder-coins"); }, {}, 0},
  };
  for (const Case& c : cases) {
    DailyWorld w;
    w.Manager().Setup();
    int finished = 0;
    // Added after Setup, so only quests finished by the event under test are counted.
    GameAction::DailyTaskFinished.Add([&] { ++finished; });
    // Setup has already written this file. With it gone, finding it again proves that the event
    // wrote it.
    std::filesystem::remove(w.t.dataDir() / "dailyQuests.dat");
    c.raise();
    for (const auto& quest : w.Record().questList) {
      int expected = quest->questID == "login" ? 1 : 0;
      for (const auto& [id, value] : c.progress)
        if (id == quest->questID) expected = value;
      EXPECT_EQ(quest->progress, expected) << c.what << ": " << quest->questID;
    }
    EXPECT_EQ(finished, c.finished) << c.what;
    // The two ignored purchases are recognised by their text, so rewording either row needs the
    // same change here.
    const bool counted = std::string(c.what) != "the daily quest's own ad" && std::string(c.what) != "a pack's content after its pack";
    EXPECT_EQ(std::filesystem::exists(w.t.dataDir() / "dailyQuests.dat"), counted) << c.what << ": every handled event writes";
  }
}

TEST(DailyQuestCounting, OneMergeCanFinishSeveralQuestsAndFinishedQuestsCountNoFurther) {
  DailyWorld w;
  w.Manager().Setup();
  // Both merge quests are put one short of their targets, 4 of 5 and 1 of 2, so a single merge
  // finishes them together.
  w.Find("merge-5")->progress = 4;
  w.Find("merge-2")->progress = 1;
  int finished = 0;
  GameAction::DailyTaskFinished.Add([&] { ++finished; });
  GameAction::ItemMergedOnWorldGrid.Invoke(nullptr, nullptr, nullptr);
  EXPECT_EQ(finished, 2);
  // The second merge finds both quests full: it must neither raise the finished event again nor
  // push progress past the target.
  GameAction::ItemMergedOnWorldGrid.Invoke(nullptr, nullptr, nullptr);
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(w.Find("merge-5")->progress, 5);
  EXPECT_EQ(w.Find("merge-2")->progress, 2);
  EXPECT_EQ(w.Saved().questList[1]->progress, 2);
}

TEST(DailyQuestCounting, NothingCountsBeforeTheTutorialIsThroughUnlessTutorialsAreOff) {
  {
    DailyWorld w;
    w.Player()._collectionTutorialShown = false;
    w.Manager().Setup();
    // The file from Setup is removed so that a write by either ignored event would show.
    std::filesystem::remove(w.t.dataDir() / "dailyQuests.dat");
    GameAction::ItemMergedOnWorldGrid.Invoke(nullptr, nullptr, nullptr);
    GameAction::CurrencyAdded.Invoke(CurrencyType::SOFT, 40);
    EXPECT_EQ(w.Find("merge-2")->progress, 0);
    EXPECT_EQ(w.Find("coins-30")->progress, 0);
    EXPECT_FALSE(std::filesystem::exists(w.t.dataDir() / "dailyQuests.dat")) << "nothing handled, nothing written";
    // Ignored for good: finishing the tutorial later does not bring them back.
    w.Player()._collectionTutorialShown = true;
    // The count is 1 and not 2, since the merge made during the tutorial was not kept for later.
    GameAction::ItemMergedOnWorldGrid.Invoke(nullptr, nullptr, nullptr);
    EXPECT_EQ(w.Find("merge-2")->progress, 1);
  }
  DailyWorld off({}, false);
  // The flag stays false here as well, so only the switched-off tutorials can let the merge count.
  off.Player()._collectionTutorialShown = false;
  off.Manager().Setup();
  GameAction::ItemMergedOnWorldGrid.Invoke(nullptr, nullptr, nullptr);
  EXPECT_EQ(off.Find("merge-2")->progress, 1) << "with the tutorials off every tutorial counts as done";
}

TEST(DailyQuestClaims, AFinishedQuestPaysOnceCountsAsAClaimAndTheLastOneIsAnnouncedFirst) {
  DailyWorld w([](nlohmann::json& quests, nlohmann::json& settings) {
    // The quests are picked by their position in Quests(), so reordering that list changes what
    // this case plays.
    quests = nlohmann::json::array({quests[0], quests[1], quests[5]});  // login, merge-2, claims-2
    settings["dailyQuestCount"] = 3;
  });
  w.Manager().Setup();
  // These references stay valid only while this set is the current one, so the case must not let a
  // period pass.
  DailyQuest& login = *w.Find("login");
  DailyQuest& merge = *w.Find("merge-2");
  DailyQuest& claims = *w.Find("claims-2");

  // The quest stands at 0 of 2, so the claim is refused with a warning and leaves it open.
  w.Manager().CompleteDailyQuest(merge);
  EXPECT_FALSE(merge.claimed);
  EXPECT_TRUE(w.t.log().Contains(engine::LogLevel::Warning, "Tried to complete an unfinished daily quest: merge-2!"));

  const int coins = w.Balance(CurrencyType::SOFT);
  w.Manager().CompleteDailyQuest(login);
  EXPECT_TRUE(login.claimed);
  EXPECT_EQ(w.Balance(CurrencyType::SOFT), coins + 10);
  EXPECT_EQ(claims.progress, 1) << "a claim counts for the claims quest";
  w.Manager().CompleteDailyQuest(login);
  EXPECT_EQ(w.Balance(CurrencyType::SOFT), coins + 10) << "a claimed quest pays once";
  EXPECT_TRUE(w.Saved().questList[0]->claimed);
  // The balance is read from the player's own file too: the claim has to save the money as well as
  // the claimed mark.
  EXPECT_EQ(testsupport::ReadSavedFile<PlayerData>(w.t.dataDir() / "userPreferences.dat")->_Currency[0]->_Count, coins + 10);

  GameAction::ItemMergedOnWorldGrid.Invoke(nullptr, nullptr, nullptr);
  GameAction::ItemMergedOnWorldGrid.Invoke(nullptr, nullptr, nullptr);
  const int gems = w.Balance(CurrencyType::HARD);
  w.Manager().CompleteDailyQuest(merge);
  EXPECT_EQ(w.Balance(CurrencyType::HARD), gems + 3);
  // The claims quest is now full at 2 of 2 but not yet claimed, and a full quest alone does not
  // make the set done.
  EXPECT_TRUE(claims.progress == 2 && w.Manager().dailyRewardAvailable);
  // Remembers how many events there are, so that only those of the last claim are compared below.
  const std::size_t before = w.Events().size();
  w.Manager().CompleteDailyQuest(claims);
  EXPECT_TRUE(w.Manager().allDailiesDone);
  EXPECT_FALSE(w.Manager().dailyRewardAvailable);
  const std::vector<std::string> all = w.Events();
  const std::vector<std::string> events(all.begin() + static_cast<long>(before), all.end());
  // The order is part of the check: the set is announced as complete before the quest that
  // completed it.
  EXPECT_EQ(events, (std::vector<std::string>{"DAILY QUEST ALL COMPLETED", "DAILY QUEST COMPLETED:claims-2:COMPLETE_DAILIES:HARD:2"}));
}

TEST(DailyQuestClaims, AQuestOfAnEarlierSetOrWithoutACurrencyRewardPaysNothing) {
  DailyWorld w([](nlohmann::json& quests, nlohmann::json&) {
    // Gives merge-2 an experience reward, which a claim accepts but does not pay out.
    quests[1]["reward"] = {{"_Type", "EXPERIENCE"}, {"_ExperienceValue", 50}};
  });
  w.Manager().Setup();
  // The shared pointer keeps the quest alive once its set is replaced. The login is finished and
  // unclaimed, so belonging to an old set is the only reason left to refuse it.
  const std::shared_ptr<DailyQuest> yesterday = w.Find("login");
  w.Wait(kPeriod + 1);
  w.Manager().GenerateDailiesIfNeeded();
  // Read after the redraw, so the comparison covers the claim alone.
  const int coins = w.Balance(CurrencyType::SOFT);
  w.Manager().CompleteDailyQuest(*yesterday);
  EXPECT_FALSE(yesterday->claimed);
  EXPECT_EQ(w.Balance(CurrencyType::SOFT), coins);

  DailyQuest& merge = *w.Find("merge-2");
  merge.progress = 2;
  const int experience = w.Player()._Experience;
  w.Manager().CompleteDailyQuest(merge);
  EXPECT_TRUE(merge.claimed);
  EXPECT_EQ(w.Player()._Experience, experience);
}

TEST(DailyQuestClaims, TheDebugSwitchClaimsAnUnfinishedQuest) {
  DailyWorld w;
  w.Manager().Setup();
  // The database hands out its debugging container as const, so the cast is needed to flip the
  // switch. The quest claimed next stands at 0 of 5.
  const_cast<Game::Debugging::DebuggingContainer*>(GameData::Instance()->DatabaseReferences->DebuggingContainer())
      ->SetFastDailies(true);
  w.Manager().CompleteDailyQuest(*w.Find("merge-5"));
  EXPECT_TRUE(w.Find("merge-5")->claimed);
}

TEST(DailyQuestClaims, TheAllDoneRewardPaysOnceWhenEveryQuestIsClaimed) {
  DailyWorld w([](nlohmann::json& quests, nlohmann::json& settings) {
    quests = nlohmann::json::array({quests[0], quests[1]});
    settings["dailyQuestCount"] = 2;
    // With a single reward left, the draw is certain and the sum below can be exact.
    settings["mainRewards"] = nlohmann::json::array({settings["mainRewards"][0]});  // 7 gems
  });
  w.Manager().Setup();
  const int gems = w.Balance(CurrencyType::HARD);
  w.Manager().CompleteDailyQuest(*w.Find("login"));
  // Asked for too early, with merge-2 still unclaimed, the reward must stay unpaid and remain
  // claimable.
  w.Manager().ClaimAllDailiesDone();
  EXPECT_FALSE(w.Record().allCompletedRewardClaimed) << "one quest is still open";
  EXPECT_EQ(w.Balance(CurrencyType::HARD), gems);

  w.Find("merge-2")->progress = 2;
  w.Manager().CompleteDailyQuest(*w.Find("merge-2"));
  w.Manager().ClaimAllDailiesDone();
  EXPECT_TRUE(w.Record().allCompletedRewardClaimed);
  // merge-2 pays 3 gems and the all-done reward 7. The login pays coins, so it has no part in this
  // sum.
  EXPECT_EQ(w.Balance(CurrencyType::HARD), gems + 3 + 7);
  EXPECT_EQ(w.Events().back(), "DAILY QUEST MAIN REWARD:HARD:7");
  EXPECT_TRUE(w.Saved().allCompletedRewardClaimed);

  std::filesystem::remove(w.t.dataDir() / "dailyQuests.dat");
  w.Manager().ClaimAllDailiesDone();
  EXPECT_EQ(w.Balance(CurrencyType::HARD), gems + 3 + 7);
  EXPECT_FALSE(std::filesystem::exists(w.t.dataDir() / "dailyQuests.dat")) << "a second claim writes nothing";
}

TEST(DailyQuestRecord, TheAllDoneRewardIsFoundByItsIdAndOneTheDesignDroppedIsDrawnAgain) {
  DailyWorld w;
  w.Manager().Setup();
  // A file whose copy of the reward says something else: the design's reward counts.
  auto edited = std::make_shared<DailyQuestSaveData>(w.Record());
  edited->allCompletedRewardID = "bonus-coins";
  edited->allCompletedReward = std::make_shared<Rewards::Reward>();
  edited->allCompletedReward->_CurrencyValue = 99999;
  w.Prefs().dailyQuestSaveData(edited);
  // The id picks the design's 50 coins, and the 99999 from the file is dropped.
  EXPECT_EQ(w.Record().allCompletedReward->CurrencyValue(), 50);
  EXPECT_EQ(w.Record().allCompletedReward->Currency()->Type, CurrencyType::SOFT);

  auto dropped = std::make_shared<DailyQuestSaveData>(w.Record());
  dropped->allCompletedRewardID = "bonus-left-out";
  w.Prefs().dailyQuestSaveData(dropped);
  const std::string drawn = w.Record().allCompletedRewardID;
  EXPECT_TRUE(drawn == "bonus-gems" || drawn == "bonus-coins") << drawn;
  EXPECT_EQ(w.Saved().allCompletedRewardID, drawn) << "the new draw is written";
  EXPECT_TRUE(w.t.log().Contains(engine::LogLevel::Warning, "\"bonus-left-out\""));
}

TEST(DailyQuestRecord, ABrokenDesignIsReportedAndDrawsWhatItCan) {
  struct Case {
    const char* what;
    std::function<void(nlohmann::json&, nlohmann::json&)> design;
    const char* error;
    std::size_t quests;  // in the drawn set
  };
  // The set size stays at the 11 worked out before the edit. With only two quests left the set
  // therefore holds 2, and asking for 20 yields all 11. A period of 0 leaves no expiry to draw
  // for, so the set stays empty.
  const Case cases[] = {
      {"a period of 0", [](auto&, auto& s) { s["dailyRefreshTime"] = {{"_hours", 0}, {"_minutes", 0}, {"_seconds", 0}}; },
       "refresh period", 0},
      {"no pool", [](auto& q, auto&) { q = nlohmann::json::array({q[0], q[1]}); }, "fewer quests than a set holds", 2},
      {"a pool too small", [](auto&, auto& s) { s["dailyQuestCount"] = 20; }, "fewer quests than a set holds", 11},
      {"no all-done rewards", [](auto&, auto& s) { s["mainRewards"] = nlohmann::json::array(); }, "no all-done rewards", 11},
  };
  for (const Case& c : cases) {
    DailyWorld w(c.design);
    w.Manager().Setup();
    // Lets the game run on after Setup, so an error repeated while it runs would push the count
    // above 1.
    w.t.RunFor(1);
    EXPECT_EQ(w.Record().questList.size(), c.quests) << c.what;
    EXPECT_EQ(w.t.log().Count(c.error), 1) << c.what << ": reported once";
  }
  // Without an all-done reward a set done in full pays nothing.
  DailyWorld w([](auto& q, auto& s) {
    q = nlohmann::json::array({q[0]});
    s["dailyQuestCount"] = 1;
    s["mainRewards"] = nlohmann::json::array();
  });
  w.Manager().Setup();
  w.Manager().CompleteDailyQuest(*w.Find("login"));
  // Read after the login has paid its 10 coins, so any further change could only come from the
  // all-done claim.
  const int coins = w.Balance(CurrencyType::SOFT);
  w.Manager().ClaimAllDailiesDone();
  EXPECT_EQ(w.Balance(CurrencyType::SOFT), coins);
}

}  // namespace
