// The wheel's content and spins: eight segments drawn by weight with the rare ones first in each
// half, kept until their cooldown, a skin the player lacks always on the first rare segment,
// rare redraws that end, results kept in the wheel's file until they are claimed, and wins that
// give what their segment shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/save/records/SkinsData.h"
#include "core/save/records/SpawnerData.h"
#include "tests/shop/WheelTestSupport.h"

namespace {

using namespace wheeltest;

// A null reward counts as no skin, so callers need no check of their own.
bool IsSkin(const WheelOfFortuneReward* r) { return r && r->RewardType() == WheelOfFortuneReward::WheelRewardType::Skin; }

TEST(WheelOfFortuneContent, ANewWheelIsDrawnWrittenAndKeptUntilItsCooldownEnds) {
  WheelWorld w;
  w.SampleLists();
  const auto first = w.Wheel().GetItems(false);
  ASSERT_EQ(first.size(), 8u);
  // Each half has four segments, so i % 4 == 0 picks 0 and 4 as the rare ones.
  for (std::size_t i = 0; i < first.size(); ++i)
    EXPECT_EQ(first[i]->rarity, i % 4 == 0 ? Rarity::Rare : Rarity::Normal) << "segment " << i;
  ASSERT_TRUE(w.File());
  EXPECT_EQ(w.File()->SelectedItems, w.Ids(first));
  const std::int64_t stamp = w.File()->LastAutoRefreshTimeTicks;
  EXPECT_EQ(stamp, TimeManager::Instance->GetActualTime().Ticks()) << "stamped with the game clock";
  EXPECT_EQ(w.File()->NextSpinResult, -1);

  // WheelWorld sets the cooldown to 24 hours. These 23 hours stay inside it, and the further hour
  // below reaches it.
  w.Later(23 * 3600);
  EXPECT_FALSE(w.Wheel().ShouldAutoRefreshItems());
  EXPECT_EQ(w.Ids(w.Wheel().GetItems(false)), w.Ids(first));
  EXPECT_EQ(w.File()->LastAutoRefreshTimeTicks, stamp) << "an opening within the cooldown writes nothing new";

  w.Later(3600);
  EXPECT_TRUE(w.Wheel().ShouldAutoRefreshItems());
  w.Wheel().GetItems(false);
  EXPECT_GT(w.File()->LastAutoRefreshTimeTicks, stamp);
  // A bought refresh draws anew at any time.
  const std::int64_t drawn = w.File()->LastAutoRefreshTimeTicks;
  // Five seconds are far inside the cooldown, so only the `true` passed to GetItems can cause this
  // draw. They also move the clock, so that the new stamp is greater than the old one.
  w.Later(5);
  w.Wheel().GetItems(true);
  EXPECT_GT(w.File()->LastAutoRefreshTimeTicks, drawn);
}

TEST(WheelOfFortuneContent, ABrokenSavedWheelIsDrawnAnewAndAWaitingWinKeepsAWholeOne) {
  // `pending` is the saved spin result, a segment index or -1 for none. `redrawn` is expected both
  // of the question ShouldAutoRefreshItems and of what GetItems then does.
  struct Case {
    const char* name;
    std::vector<std::string> saved;
    int pending;
    double hoursLater;
    bool redrawn;
  } cases[] = {
      {"a reward the content no longer has", {"coins", "coins", "coins", "gone", "coins", "coins", "coins", "coins"}, -1, 0, true},
      {"fewer than eight segments", {"coins", "coins", "coins"}, -1, 0, true},
      {"a whole wheel within its cooldown", {"rare-gems", "coins", "coins", "coins", "rare-chest", "coins", "coins", "coins"}, -1,
       1, false},
      {"a win waits: the wheel stays past its cooldown",
       {"rare-gems", "coins", "coins", "coins", "rare-chest", "coins", "coins", "coins"}, 3, 30, false},
      {"a win waits on a broken wheel, which is drawn anew",
       {"rare-gems", "coins", "coins", "coins", "gone", "coins", "coins", "coins"}, 3, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WheelWorld w;
    w.SampleLists();
    // OnWheel stamps the draw as now and clears the result, so the pending win and the passing of
    // time have to come after it.
    w.OnWheel(c.saved);
    w.Record().NextSpinResult = c.pending;
    // 30 hours are past the 24-hour cooldown, so in that case the waiting win is the only thing
    // that holds back a redraw.
    w.Later(c.hoursLater * 3600);
    EXPECT_EQ(w.Wheel().ShouldAutoRefreshItems(), c.redrawn);
    const auto items = w.Wheel().GetItems(false);
    if (c.redrawn) {
      EXPECT_EQ(items.size(), 8u);
      EXPECT_EQ(std::count(items.begin(), items.end(), nullptr), 0);
      // A redraw drops the waiting win as well. Index 3 pointed into the old wheel and would name
      // some other reward on the new one.
      EXPECT_EQ(w.Record().NextSpinResult, -1);
    } else {
      // A kept wheel must match id for id, in the same order, since the pending index counts
      // segments by position.
      EXPECT_EQ(w.Ids(items), c.saved);
      EXPECT_EQ(w.Record().NextSpinResult, c.pending);
    }
  }
}

TEST(WheelOfFortuneContent, ADrawStampedAheadOfTheClockWaitsItsCooldownFromNowNotFromTheStamp) {
  WheelWorld w;
  w.SampleLists();
  w.OnWheel({"rare-gems", "coins", "coins", "coins", "rare-chest", "coins", "coins", "coins"});
  // Written while a time source ran ten days ahead.
  const engine::DateTime now = TimeManager::Instance->GetActualTime();
  // Left as it is, this stamp would hold the wheel for 10 days plus the 24-hour cooldown. The
  // check below pulls it back to now, so the cooldown ends after one day.
  w.Record().LastAutoRefreshTimeTicks = now.AddDays(10).Ticks();
  EXPECT_FALSE(w.Wheel().ShouldAutoRefreshItems());
  // The question itself changes the record: ShouldAutoRefreshItems has corrected the stamp before
  // any draw is made.
  EXPECT_EQ(w.Record().LastAutoRefreshTimeTicks, now.Ticks()) << "the stamp counts as now";
  w.Later(24 * 3600);
  EXPECT_TRUE(w.Wheel().ShouldAutoRefreshItems()) << "a day later, not eleven";
}

TEST(WheelOfFortuneContent, ASkinThePlayerLacksTakesTheFirstRareSegmentAndNoSkinShowsTwiceOrOwned) {
  std::set<std::string> firstRare;
  // Both skins have to turn up on the first segment over the run. The 20 seeds divisible by 3 own
  // skin-summer and can only give skin-b, so skin-a has to come from the other 40.
  for (int seed = 0; seed < 60; ++seed) {
    WheelWorld w;
    w.t->random.Seed(static_cast<std::uint64_t>(seed));
    w.SampleLists();
    if (seed % 3 == 0) w.Prefs().skinsData()->TryAddSkin(WheelWorld::SkinById("skin-summer"));
    const auto items = w.Wheel().GetItems(true);
    ASSERT_EQ(items.size(), 8u);
    ASSERT_TRUE(IsSkin(items[0])) << "seed " << seed;
    firstRare.insert(items[0]->ID);
    if (seed % 3 == 0) {
      EXPECT_EQ(items[0]->ID, "skin-b") << "an owned skin is never offered";
    }
    // The second rare segment may hold the other skin or a plain rare reward, but not the skin
    // already shown on segment 0.
    EXPECT_NE(items[4]->ID, items[0]->ID);
    if (IsSkin(items[4])) {
      EXPECT_FALSE(w.Prefs().skinsData()->PlayerOwnsSkin(static_cast<const WheelOfFortuneSkin*>(items[4])->Skin));
    }
  }
  EXPECT_EQ(firstRare, (std::set<std::string>{"skin-a", "skin-b"}));
}

TEST(WheelOfFortuneContent, RareRedrawsEndWhenEverySkinIsOwned) {
  // With both skins owned no skin may be offered. `allowedRare` holds the ids that may stand on
  // segments 0 and 4 instead.
  struct Case {
    const char* name;
    bool plainRare;
    std::set<std::string> allowedRare;
  } cases[] = {{"a rare list with a plain reward falls back to it", true, {"rare-gems"}},
               {"a rare list of owned skins only falls back to a basic reward", false, {"coins"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WheelWorld w;
    w.AddSkin("skin-a", "skin-summer", 1000);
    w.AddSkin("skin-b", "skin-winter", 1000);
    // The plain reward weighs 0.0001 against 2000 for the two owned skins, so drawing by weight
    // until it came up would take millions of tries. The test only finishes if the redraws are
    // bounded.
    if (c.plainRare) w.AddItem("rare-gems", "gems-3", 15, 0.0001f, Rarity::Rare);
    w.AddItem("coins", "coins-2", 25, 1, Rarity::Normal);
    w.Prefs().skinsData()->TryAddSkin(WheelWorld::SkinById("skin-summer"));
    w.Prefs().skinsData()->TryAddSkin(WheelWorld::SkinById("skin-winter"));
    const auto items = w.Wheel().GetItems(true);
    // Even with a single basic reward in the lists the wheel has eight segments, so basic rewards
    // may repeat.
    ASSERT_EQ(items.size(), 8u);
    EXPECT_TRUE(c.allowedRare.count(items[0]->ID)) << items[0]->ID;
    EXPECT_TRUE(c.allowedRare.count(items[4]->ID)) << items[4]->ID;
  }
}

TEST(WheelOfFortuneSpin, TheResultIsDrawnByWeightAndKeptInTheFileUntilItIsClaimed) {
  WheelWorld w;
  w.SampleLists();
  // Weights 0 everywhere but on segment 6.
  w.OnWheel({"rare-gems", "coins", "coins", "coins", "rare-chest", "coins", "gems", "coins"});
  // The weights are changed on the rewards themselves after the wheel is set, which shows that a
  // spin reads them when it draws.
  for (auto& reward : w.rewards) reward->_Weight = reward->ID == "gems" ? 1.0f : 0.0f;
  EXPECT_EQ(w.Wheel().SetupSpinResult(), 6);
  ASSERT_TRUE(w.File());
  EXPECT_EQ(w.File()->NextSpinResult, 6);
  EXPECT_EQ(w.Wheel().GetSpinResultItem()->ID, "gems");
  // The balance is read before the claim, so the check below is on the difference. The reward pays
  // its Amount of 3, whatever the level in the item's id.
  const int gems = w.Balance(CurrencyType::HARD);
  w.Wheel().GiveSpinReward();
  EXPECT_EQ(w.Balance(CurrencyType::HARD), gems + 3);
  EXPECT_EQ(w.File()->NextSpinResult, -1);
  // Claiming clears the result both in the saved file and in what the controller reports, so the
  // next spin starts without a waiting win.
  EXPECT_EQ(w.Wheel().NextSpinResult(), -1);

  // Weights that are all 0 give the first segment.
  for (auto& reward : w.rewards) reward->_Weight = 0;
  EXPECT_EQ(w.Wheel().SetupSpinResult(), 0);
}

TEST(WheelOfFortuneSpin, WithoutAResultNothingIsGivenAndAResultPastTheWheelIsDropped) {
  WheelWorld w;
  w.SampleLists();
  w.OnWheel({"rare-gems", "coins", "coins", "coins", "rare-chest", "coins", "gems", "coins"});
  EXPECT_EQ(w.Wheel().GetSpinResultItem(), nullptr);
  bool logged = false;
  // The message is searched for as a part of the line, so whatever the logger puts before it does
  // not matter. |= keeps a match once it is found.
  for (const auto& line : w.t.log().Lines())
    logged |= line.level == engine::LogLevel::Error &&
              line.text.find("]Trying to get spin result item, but no reward was selected") != std::string::npos;
  EXPECT_TRUE(logged);
  const int coins = w.Balance(CurrencyType::SOFT);
  w.Wheel().GiveSpinReward();
  EXPECT_EQ(w.Balance(CurrencyType::SOFT), coins);
  // A claim without a result must not report a win either.
  EXPECT_TRUE(engine::Analytics().Events().empty());

  // The wheel has indices 0 to 7, so 12 names no segment. The claim pays nothing but still resets
  // the result to -1, because a waiting result keeps the wheel from refreshing.
  w.Record().NextSpinResult = 12;  // an edited file
  w.Wheel().GiveSpinReward();
  EXPECT_EQ(w.Record().NextSpinResult, -1) << "a win that names no segment would block the wheel for ever";
  EXPECT_EQ(w.Balance(CurrencyType::SOFT), coins);
}

TEST(WheelOfFortuneSpin, AWinGivesWhatItsSegmentShows) {
  // `coins`, `gems` and `hammers` are increases, `queued` lists the item ids expected in the
  // spawner, and `event` is the one analytics line. Its last part is the reward's Amount, as in 3
  // for the chest.
  struct Case {
    const char* name;
    const char* reward;
    int coins, gems;
    int hammers;
    std::vector<std::string> queued;
    const char* event;
  } cases[] = {
      {"coins", "coins", 25, 0, 0, {}, "WHEEL_OF_FORTUNE_REWARD:ITEM:Normal:Coin Stack:25"},
      {"gems of a rare segment", "rare-gems", 0, 15, 0, {}, "WHEEL_OF_FORTUNE_REWARD:ITEM:Rare:Gem Pile:15"},
      {"a chest shown three times queues three chests", "chest", 0, 0, 0, {"chest-coins", "chest-coins", "chest-coins"},
       "WHEEL_OF_FORTUNE_REWARD:ITEM:Normal:Coin Chest:3"},
      {"a basic item queues as many as shown", "seed", 0, 0, 0, {"flowers-1", "flowers-1"},
       "WHEEL_OF_FORTUNE_REWARD:ITEM:Normal:Seed:2"},
      {"hammers go to the candy game", "hammers", 0, 0, 4, {}, "WHEEL_OF_FORTUNE_REWARD:ITEM:Normal:Candy Hammer:4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WheelWorld w;
    w.SampleLists();
    // SampleLists has no hammers, so the reward is added here. Without it the saved wheel would
    // name an unknown id and count as broken.
    w.AddItem("hammers", "hammer-1", 4, 1, Rarity::Normal);
    w.OnWheel({"rare-gems", "coins", "chest", "seed", "rare-chest", "hammers", "gems", "coins"});
    // Must list the same ids in the same order as the call above, because the winning index is
    // looked up here: "seed" gives 3 and "hammers" gives 5. For "coins", which stands twice, find
    // stops at 1.
    const std::vector<std::string> order = {"rare-gems", "coins", "chest", "seed", "rare-chest", "hammers", "gems", "coins"};
    w.Record().NextSpinResult = static_cast<int>(std::find(order.begin(), order.end(), c.reward) - order.begin());
    const int coins = w.Balance(CurrencyType::SOFT), gems = w.Balance(CurrencyType::HARD);
    w.Wheel().GiveSpinReward();
    EXPECT_EQ(w.Balance(CurrencyType::SOFT), coins + c.coins);
    EXPECT_EQ(w.Balance(CurrencyType::HARD), gems + c.gems);
    std::vector<std::string> queued;
    // The queue holds one entry for each piece, not one entry with a count, so an Amount of 3
    // appears as the same id three times.
    for (const auto& entry : w.Prefs().spawnerData()->SpawnerSavableObjects()) queued.push_back(entry->_ItemId);
    EXPECT_EQ(queued, c.queued);
    const auto spawnerFile = testsupport::ReadSavedFile<SpawnerData>(w.t.dataDir() / "spawner.dat");
    // The spawner file is only looked at when something was queued, since the other wins give no
    // reason to write it.
    if (!c.queued.empty()) {
      ASSERT_TRUE(spawnerFile);
      EXPECT_EQ(spawnerFile->_SpawnerSavableObject.size(), c.queued.size());
    }
    EXPECT_EQ(w.Prefs().halloweenSaveData()->halloweenCurrencyCount, c.hammers);
    // The hammer count has to reach the mini game's own file too, not just the record in memory.
    if (c.hammers) {
      EXPECT_EQ(testsupport::ReadSavedFile<Game::MiniGame::Halloween::HalloweenMiniGameSave>(w.t.dataDir() / "halloween.dat")
                    ->halloweenCurrencyCount,
                c.hammers);
    }
    EXPECT_EQ(engine::Analytics().Events(), std::vector<std::string>{c.event});
    // Item rewards may be won again, so their segment stays as it is. The next test shows the flag
    // set by a skin.
    EXPECT_FALSE(w.Wheel().needRefresh);
  }
}

TEST(WheelOfFortuneSpin, AWonSkinIsOwnedAndItsSegmentAloneTakesAnotherRareReward) {
  WheelWorld w;
  w.SampleLists();
  const std::vector<std::string> before = {"skin-a", "coins", "energy", "gems", "skin-b", "coins", "chest", "seed"};
  w.OnWheel(before);
  // Segment 4 holds skin-b, which gives skin-winter.
  w.Record().NextSpinResult = 4;
  w.Wheel().GiveSpinReward();
  EXPECT_TRUE(w.Prefs().skinsData()->PlayerOwnsSkin(WheelWorld::SkinById("skin-winter")));
  EXPECT_TRUE(std::filesystem::exists(w.t.dataDir() / "skinsData.dat"));
  EXPECT_EQ(engine::Analytics().Events(), std::vector<std::string>{"WHEEL_OF_FORTUNE_REWARD:SKIN:Winter"});
  // The reward was replaced in the record, but a window still shows the old one. The flag tells it
  // to draw its segments again.
  EXPECT_TRUE(w.Wheel().needRefresh);
  const auto after = w.Record().SelectedItems;
  ASSERT_EQ(after.size(), 8u);
  for (std::size_t i = 0; i < 8; ++i) {
    if (i != 4) {
      EXPECT_EQ(after[i], before[i]) << "segment " << i;
    }
  }
  // Neither the skin just won (owned) nor the one still on the wheel.
  EXPECT_TRUE(after[4] == "rare-gems" || after[4] == "rare-chest") << after[4];
  ASSERT_TRUE(w.File());
  // The replaced segment and the cleared result are in the file together, so loading it cannot
  // bring back the claimed win.
  EXPECT_EQ(w.File()->SelectedItems, after);
  EXPECT_EQ(w.File()->NextSpinResult, -1);
}

}  // namespace
