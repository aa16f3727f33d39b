/*
 * Draws what each kind of shop section shows and checks how long a draw lasts. A section reads its
 * stored draw from the shop record, keeps it while its period runs, and otherwise draws again and
 * stores the result with a new generation date. The tests drive this by moving the clock, by
 * editing the record, and by reloading it from its file as a restart would. Draws are random in
 * places, so many checks compare sets, sizes or the stored date instead of fixed ids.
 */
#include "shop/ShopSections.h"

#include <gtest/gtest.h>

#include <set>

#include "core/database/GameData.h"
#include "core/save/records/ShopSaveData.h"
#include "core/time/DateTimeHelper.h"
#include "core/time/TimeManager.h"
#include "tests/shop/ShopTestSupport.h"
#include "tests/support/SavedFiles.h"

namespace {

std::vector<std::string> Ids(const std::vector<const ShopItem*>& items) {
  std::vector<std::string> ids;
  // A null entry becomes "(none)", so a hole in a draw shows up as a failed comparison and not as
  // a crash.
  for (const auto* i : items) ids.push_back(i ? i->itemID() : "(none)");
  return ids;
}

struct Sections : ::testing::Test {
  shoptest::ShopWorld w;
  // Pools and sections hold plain pointers, so the items made by Pool stay here until the test
  // ends. Growing the vector moves the owners, not the items.
  std::vector<std::unique_ptr<ShopItem>> owned;
  const Worlds::World* world1 = nullptr;
  const Worlds::World* world2 = nullptr;

  Sections() {
    const auto& worlds = GameData::Instance()->DatabaseReferences->WorldsContainer()->Items;
    world1 = worlds.at(0);
    world2 = worlds.at(1);
    w.Player()._worldName = world1->Name;
  }
  std::vector<const ShopItem*> Pool(const std::string& prefix, int n) {
    std::vector<const ShopItem*> pool;
    for (int i = 0; i < n; ++i) {
      owned.push_back(shoptest::Plain(prefix + std::to_string(i), {}));
      pool.push_back(owned.back().get());
    }
    return pool;
  }
  ShopSaveData& Record() { return *w.Prefs().shopSaveData(); }
  // The game stops and starts again: the record comes back from its file.
  void Restart() {
    auto saved = testsupport::ReadSavedFile<ShopSaveData>(w.t->app.persistentDataPath + "/shopData.dat");
    // A failed assertion leaves only this helper; the test then goes on with the old record.
    ASSERT_TRUE(saved);
    // The record is a new object from here on. Pointers taken from the old one no longer see what
    // the sections write, so tests fetch entries again through Record().
    w.Prefs().shopSaveData(std::make_shared<ShopSaveData>(*saved));
  }
  // Makes one large step of the clock, then runs on until the network time is valid again, since
  // the periods are measured against it.
  void Wait(double seconds) {
    w.t.Step(static_cast<float>(seconds));
    ASSERT_TRUE(w.t.StepUntil([] { return TimeManager::Instance->IsValid(); }));
  }
};

}  // namespace

TEST_F(Sections, ADailyDealCyclesThroughItsPoolOncePerPeriodAndSurvivesARestart) {
  ShopSectionDailyDeal deal;
  deal._timeData = TimeData(24, 0, 0);
  deal._items = Pool("d", 5);
  const auto first = Ids(Shop::GetSectionItems(deal));
  ASSERT_EQ(first.size(), 2u);
  Restart();
  EXPECT_EQ(Ids(Shop::GetSectionItems(deal)), first) << "the same deal after a restart, within its period";
  Wait(23 * 3600);
  EXPECT_EQ(Ids(Shop::GetSectionItems(deal)), first);

  Wait(3600);
  Restart();
  const auto second = Ids(Shop::GetSectionItems(deal));
  std::set<std::string> seen(first.begin(), first.end());
  seen.insert(second.begin(), second.end());
  // Two items a deal, none repeated until the pool of five is used up: 2 + 2 gives four different
  // ids.
  EXPECT_EQ(seen.size(), 4u) << "two deals show four different items";
  Wait(3 * 24 * 3600);  // days away: one redraw only
  const auto third = Ids(Shop::GetSectionItems(deal));
  EXPECT_EQ(Ids(Shop::GetSectionItems(deal)), third);
  seen.insert(third.begin(), third.end());
  // Only one item was still unused, so the third deal holds that one and one already seen. Had the
  // three days away counted as three redraws, the deal would already be further into a new cycle.
  EXPECT_EQ(seen.size(), 5u) << "the third deal shows the fifth item";
}

TEST_F(Sections, AStoredEntryWhoseItemLeftThePoolIsReplacedInItsPlace) {
  ShopSectionDailyDeal deal;
  deal._timeData = TimeData(24, 0, 0);
  deal._items = Pool("d", 3);
  auto stored = std::make_shared<ShopDailyDealData>(DateTimeHelper::DateTimeToText(TimeManager::Instance->GetActualTime()));
  stored->shopItemsDatas = {std::make_shared<ShopDailyDealItemData>("gone"), std::make_shared<ShopDailyDealItemData>("d1")};
  // Index 1 is d1's place in the pool and marks it as already drawn in this cycle.
  stored->usedItemsIndexes = {1};
  Record().shopDailyDealData = stored;
  const auto shown = Ids(Shop::GetSectionItems(deal));
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_NE(shown[0], "gone");
  EXPECT_EQ(shown[1], "d1");
  // The display and the stored list differ in order: the replacement is shown in the first place,
  // where "gone" was, but stored last, which moves d1 to the front.
  EXPECT_EQ(stored->shopItemsDatas[0]->itemId, "d1");
  EXPECT_EQ(stored->shopItemsDatas[1]->itemId, shown[0]);
  // The file holds the replacement (at the end of the list, where the next read shows it).
  Restart();
  EXPECT_EQ(Ids(Shop::GetSectionItems(deal)), (std::vector<std::string>{"d1", shown[0]}));
}

TEST_F(Sections, AnUnreadableOrFarFutureDateDrawsTheRotationAgain) {
  ShopSectionDailyDeal deal;
  deal._timeData = TimeData(1, 0, 0);
  deal._items = Pool("d", 4);
  const auto now = TimeManager::Instance->GetActualTime();
  struct Case {
    std::string date;
    bool redrawn;
  };
  // With a period of one hour, a date 3 hours ahead is not believed and causes a redraw, while one
  // 30 minutes ahead is accepted. Without this limit, a clock once set far forward would freeze
  // the deal.
  for (const Case& c : {Case{"not a date", true}, Case{DateTimeHelper::DateTimeToText(now.AddHours(3)), true},
                        Case{DateTimeHelper::DateTimeToText(now.AddMinutes(30)), false}}) {
    auto stored = std::make_shared<ShopDailyDealData>(c.date);
    stored->shopItemsDatas = {std::make_shared<ShopDailyDealItemData>("d0")};
    Record().shopDailyDealData = stored;
    Shop::GetSectionItems(deal);
    // The section writes into this same shared record, so a changed generation date is the sign of
    // a redraw.
    EXPECT_EQ(stored->dealGenerationData != c.date, c.redrawn) << c.date;
  }
  EXPECT_TRUE(w.t.log().Contains("cannot be read; the rotation is drawn again"));
}

TEST_F(Sections, AFlashSaleDrawsFromTheCurrentWorldsPoolAndFollowsAWorldChange) {
  ShopSectionFlashSale sale;
  sale._timeData = TimeData(6, 0, 0);
  sale._itemsDisplayedInSection = 6;
  sale._flashSaleDatas = {{world1, Pool("a", 4)}, {world2, Pool("b", 8)}};
  const auto first = Ids(Shop::GetSectionItems(sale));
  ASSERT_EQ(first.size(), 6u) << "a pool of 4 fills 6 entries with repeats";
  EXPECT_LE(std::set<std::string>(first.begin(), first.end()).size(), 4u);
  EXPECT_EQ(Record().shopFlashSaleData->worldId, world1->Name);
  Restart();
  EXPECT_EQ(Ids(Shop::GetSectionItems(sale)), first) << "the same sale after a restart, within its period";

  w.Player()._worldName = world2->Name;
  // No waiting is needed here: the period of the first sale is still running, yet its entries are
  // already exchanged for items of the player's new world.
  for (const auto& id : Ids(Shop::GetSectionItems(sale))) EXPECT_EQ(id[0], 'b') << "world 2's items replace world 1's";
  Wait(6 * 3600);
  Shop::GetSectionItems(sale);
  EXPECT_EQ(Record().shopFlashSaleData->worldId, world2->Name);
  // Six indexes match the six entries of this one draw from a pool of 8, so nothing from the first
  // world's cycle is counted.
  EXPECT_EQ(Record().shopFlashSaleData->usedItemsIndexes.size(), 6u) << "a new world starts a fresh cycle";

  const auto before = Record().shopFlashSaleData->flashSaleGenerationData;
  // Moves the clock on, because a redraw at the same moment could store the same date text and
  // look like no redraw.
  Wait(60);
  Shop::Refresh(sale);
  EXPECT_NE(Record().shopFlashSaleData->flashSaleGenerationData, before) << "a refresh redraws at once";

  w.Player()._worldName = "no such world";
  EXPECT_TRUE(Shop::GetSectionItems(sale).empty()) << "a world without a pool shows nothing";
}

TEST_F(Sections, APackSectionOffersTheNextPackOnceItsPackWasBoughtOrRanOut) {
  std::vector<std::unique_ptr<ShopItemPack>> packs;
  ShopSectionPack section;
  for (const char* id : {"p0", "p1"}) {
    packs.push_back(std::make_unique<ShopItemPack>());
    packs.back()->_itemId = id;
    packs.back()->_timeData = TimeData(2, 0, 0);
    section._sectionPackDatas.push_back(packs.back().get());
  }
  const ShopItemPack* first = Shop::GetActualPackData(section);
  ASSERT_TRUE(first);
  auto slot = Record().shopPackSaveDatas.at(0);
  EXPECT_FALSE(slot->packGenerationDate.empty());
  EXPECT_EQ(Shop::GetActualPackData(section), first);
  Restart();
  EXPECT_EQ(Shop::GetActualPackData(section), first) << "the same pack after a restart";

  // The slot is fetched again because the restart replaced the record; setting the flag on the
  // earlier pointer would change nothing the section reads.
  Record().shopPackSaveDatas.at(0)->isBought = true;
  const ShopItemPack* second = Shop::GetActualPackData(section);
  EXPECT_NE(second, first);
  EXPECT_FALSE(Record().shopPackSaveDatas.at(0)->isBought);
  EXPECT_EQ(Record().shopPackSaveDatas.size(), 1u) << "one slot per section";

  Wait(2 * 3600 + 1);
  // With two packs, the one after the second is the first again.
  EXPECT_EQ(Shop::GetActualPackData(section), first) << "a pack whose time ran out gives way to the other";
  // The new offer gets its own date and so nearly the full 7200 seconds, not the remains of the
  // expired one.
  EXPECT_GT(Shop::RemainingSeconds(Record().shopPackSaveDatas.at(0)->packGenerationDate, 7200), 7100);
}

TEST_F(Sections, EmptyPoolsAndSectionsDrawNothing) {
  ShopSectionDailyDeal deal;
  deal._timeData = TimeData(1, 0, 0);
  // An empty pool must end the draw early, since there is no item to pick for its entries.
  EXPECT_TRUE(Shop::GetSectionItems(deal).empty());
  ShopSectionPack packs;
  EXPECT_EQ(Shop::GetActualPackData(packs), nullptr);
  EXPECT_TRUE(Shop::GetSectionItems(packs).empty());
}
