/*
 * Buys shop items for a prepared player and checks what is spent, what is granted, and whether the
 * announcement comes before the grant. A whole purchase goes through BuyShopItem, which also
 * handles the price; OnBuyItem is called directly where the grant alone matters. An item paid with
 * an ad takes a longer path: the purchase shows the ad, and the grant and the saved cooldown
 * follow only after the scripted service reports it watched. Where saving matters, the result is
 * read back from the file, so a change kept only in memory would fail the test.
 */
#include "shop/ShopController.h"

#include <gtest/gtest.h>

#include "core/save/records/ShopSaveData.h"
#include "core/save/records/SpawnerData.h"
#include "core/time/DateTimeHelper.h"
#include "core/time/TimeManager.h"
#include "engine/io/JsonRecord.h"
#include "progression/energy/EnergyManager.h"
#include "progression/energy/FullEnergyNotifications.h"
#include "tests/shop/ShopTestSupport.h"
#include "tests/support/SavedFiles.h"

using shoptest::Costs;
using shoptest::ShopWorld;

namespace {

struct Purchase : ::testing::Test {
  ShopWorld w;
  ShopController& shop() { return *ShopController::Instance(); }
  // An absent or unreadable file gives an empty record, so a size check on the result fails
  // normally instead of dereferencing nothing.
  ShopSaveData SavedShop() {
    return testsupport::ReadSavedFile<ShopSaveData>(w.t->app.persistentDataPath + "/shopData.dat").value_or(ShopSaveData{});
  }
};

}  // namespace

TEST(ShopCost, PriceAtAnUpgradeLevel) {
  ShopCost cost;
  cost._costList = Costs({{CurrencyType::SOFT, 100}});
  EXPECT_EQ(cost.GetCostList(7).front().amount, 100) << "without additions every level costs the base";
  cost._costAddList = {{Costs({{CurrencyType::SOFT, 10}, {CurrencyType::HARD, 5}})}, {Costs({{CurrencyType::SOFT, 20}})}};
  // Additions pile up level by level, and the last entry repeats once the list runs out: level 1
  // is 100 + 10, level 2 adds 20 for 130, and levels 3 and 4 add 20 again for 150 and 170.
  for (auto [level, price] : {std::pair{0, 100}, {1, 110}, {2, 130}, {3, 150}, {4, 170}}) {
    const auto list = cost.GetCostList(level);
    ASSERT_EQ(list.size(), 1u) << "a currency the base lacks is not added";
    EXPECT_EQ(list[0].amount, price) << level;
  }
  EXPECT_EQ(cost._costList[0].amount, 100) << "the asset's own list is never changed";
  // The additions still hold 5 HARD here, so a total that counted them would not be 0.
  cost._costList = Costs({{CurrencyType::HARD, 0}});
  EXPECT_EQ(cost.GetTotalCost(), 0) << "additions do not count in the total";
}

TEST_F(Purchase, CanBuyNeedsEveryCostEntryCovered) {
  struct Case {
    std::vector<CurrencyAmountNormal> costs;
    bool canBuy;
  };
  const Case cases[] = {
      {{}, true},
      {Costs({{CurrencyType::SOFT, 100}}), true},
      {Costs({{CurrencyType::SOFT, 101}}), false},
      {Costs({{CurrencyType::SOFT, 10}, {CurrencyType::HARD, 11}}), false},
  };
  // The player holds 100 SOFT and 10 HARD. A price equal to the balance passes, one coin more
  // fails, and in the last case the affordable 10 SOFT does not make up for 11 HARD against 10.
  for (const Case& c : cases) {
    auto item = shoptest::Plain("card", c.costs);
    EXPECT_EQ(shop().CanBuyItem(item.get(), 0), c.canBuy) << c.costs.size();
  }
}

TEST_F(Purchase, AShortCurrencyRefusesTheWholePurchase) {
  auto item = shoptest::Plain("bundle", Costs({{CurrencyType::SOFT, 50}, {CurrencyType::HARD, 20}}));
  shop().BuyShopItem(item.get(), 0);
  EXPECT_EQ(w.Balance(CurrencyType::SOFT), 100) << "the coins are not spent when the gems fall short";
  EXPECT_EQ(w.Balance(CurrencyType::HARD), 10);
  EXPECT_TRUE(w.bought.empty());
  EXPECT_TRUE(w.t.log().Contains("Cannot buy. Not enough money or currency not in player save"));
}

TEST_F(Purchase, BuyingForCurrencySpendsEachEntryAndAnnouncesBeforeTheGrant) {
  const Currency* gems = w.CurrencyAsset(CurrencyType::HARD);
  auto item = shoptest::CurrencyReward("gems-5", gems, 5, Costs({{CurrencyType::SOFT, 30}, {CurrencyType::HARD, 1}}));
  int hardWhenAnnounced = -1;
  // Each announcement overwrites the value, so after two purchases it holds the HARD balance seen
  // by the second one: 10, less two payments of 1, plus the first grant of 5, which is 13.
  ShopActions::OnShopItemBought.Add([&](std::string) { hardWhenAnnounced = w.Balance(CurrencyType::HARD); });
  shop().BuyShopItem(item.get(), 0);
  shop().BuyShopItem(item.get(), 0);  // twice without a check spends twice
  EXPECT_EQ(w.Balance(CurrencyType::SOFT), 40);
  EXPECT_EQ(w.Balance(CurrencyType::HARD), 10 - 2 + 10);
  EXPECT_EQ(hardWhenAnnounced, 10 - 2 + 5) << "the second announcement came before its grant";
  EXPECT_EQ(w.bought, (std::vector<std::string>{"gems-5", "gems-5"}));
}

TEST_F(Purchase, APackAnnouncesItselfThenEachItemWithItsGrant) {
  const Currency* coins = w.CurrencyAsset(CurrencyType::SOFT);
  // The pack keeps plain pointers, so this list must own the items until the purchase is over.
  std::vector<std::unique_ptr<ShopItemReward>> content;
  ShopItemPack pack;
  pack._itemId = "pack";
  for (const char* id : {"a", "b", "c"}) {
    content.push_back(shoptest::CurrencyReward(id, coins, 1, {}));
    pack._items.push_back(content.back().get());
  }
  std::vector<std::string> seen;
  ShopActions::OnShopItemBought.Add(
      [&](std::string id) { seen.push_back(id + "@" + std::to_string(w.Balance(CurrencyType::SOFT))); });
  shop().BuyShopItem(&pack, 0);
  // Each entry pairs an id with the coins held at its announcement. The pack is announced before
  // any content is granted, and "b" already sees the coin from "a", so announcements and grants
  // alternate instead of running in two batches.
  EXPECT_EQ(seen, (std::vector<std::string>{"pack@100", "a@100", "b@101", "c@102"}));
  EXPECT_EQ(w.Balance(CurrencyType::SOFT), 103);
}

TEST_F(Purchase, EachRewardTypeGrantsWhatItSays) {
  Item sprout;
  sprout.ID = "sprout";
  ShopItemReward items;
  items._reward._Type = Rewards::RewardType::ITEM;
  items._reward._ItemToGive = &sprout;
  items._reward._CountOfItemsOnBuy = 3;
  ShopController::OnBuyItem(&items);
  // The three items are expected in the spawner's file, one entry for each unit, not one entry
  // with a count.
  const auto queued = testsupport::ReadSavedFile<SpawnerData>(w.t->app.persistentDataPath + "/spawner.dat");
  ASSERT_TRUE(queued);
  EXPECT_EQ(const_cast<SpawnerData&>(*queued).SpawnerSavableObjects().size(), 3u);

  ShopItemReward experience;
  experience._reward._Type = Rewards::RewardType::EXPERIENCE;
  experience._reward._ExperienceValue = 40;
  ShopController::OnBuyItem(&experience);
  EXPECT_EQ(w.Player()._Experience, 40);

  struct Case {
    int energy, max, grant, energyAfter, maxAfter;
  };
  // The grant raises the maximum by its value and fills energy up to the new maximum, but never
  // takes energy away: 3 of 20 becomes 25 of 25, while 27 stays 27 although the new maximum is 25.
  for (Case c : {Case{20, 20, 5, 25, 25}, Case{27, 20, 5, 27, 25}, Case{3, 20, 5, 25, 25}}) {
    w.Player()._energyMax = c.max;
    // Energy carries over from the previous case, so the difference is added to reach the wanted
    // start; going from 27 to 3 adds -24.
    Currencies::CurrencyManager::Instance()->AddCurrency(CurrencyType::ENERGY, c.energy - w.Balance(CurrencyType::ENERGY));
    ShopItemReward maxEnergy;
    maxEnergy._reward._Type = Rewards::RewardType::MAX_ENERGY;
    maxEnergy._reward._MaxEnergyValue = c.grant;
    ShopController::OnBuyItem(&maxEnergy);
    EXPECT_EQ(w.Balance(CurrencyType::ENERGY), c.energyAfter) << c.energy;
    EXPECT_EQ(w.Player()._energyMax, c.maxAfter) << c.energy;
  }
}

TEST_F(Purchase, ARewardedItemIsGrantedAfterTheAdAndItsCooldownStartsThen) {
  auto free = shoptest::Rewarded("free-ad");
  auto timed = shoptest::Rewarded("timed-ad", TimeData(1, 0, 0));
  EXPECT_FALSE(shop().CanBuyItem(free.get(), 0)) << "no ad loaded yet";
  w.AdReady();
  EXPECT_TRUE(shop().CanBuyItem(free.get(), 0));
  EXPECT_TRUE(w.Prefs().shopSaveData()->shopItemSaveDatas.empty()) << "no cooldown, no record";

  EXPECT_TRUE(shop().CanBuyItem(timed.get(), 0)) << "never bought: out of cooldown";
  shop().BuyShopItem(timed.get(), 0);
  EXPECT_TRUE(w.bought.empty()) << "nothing before the ad is watched";
  w.WatchAd();
  EXPECT_EQ(w.bought, (std::vector<std::string>{"timed-ad"}));
  const auto boughtAt = TimeManager::Instance->GetActualTime().Ticks();
  // The grant ran during WatchAd, a little before the time is read here, so the two are compared
  // with a tolerance and not for equality.
  EXPECT_NEAR(static_cast<double>(SavedShop().shopItemSaveDatas.at(0)->lastBuyDateTicks), static_cast<double>(boughtAt),
              1e7) << "the grant's time is saved";
  // Showing an ad used up the loaded one. Another is made ready so that the refusal can come only
  // from the cooldown.
  w.AdReady();
  EXPECT_FALSE(shop().CanBuyItem(timed.get(), 0)) << "an hour of cooldown";
  // Together the two steps make 3601 seconds, one more than the hour of cooldown.
  w.t.Step(1800);
  w.t.Step(1801);
  // The jump can leave the network time invalid, and the cooldown check needs a valid clock.
  ASSERT_TRUE(w.t.StepUntil([] { return TimeManager::Instance->IsValid(); }));
  w.AdReady();
  EXPECT_TRUE(shop().CanBuyItem(timed.get(), 0));
}

TEST_F(Purchase, TheShopRecordFindsOrAddsOneCooldownPerItemAndReadsOlderDateTexts) {
  auto& record = *w.Prefs().shopSaveData();
  auto first = record.GetShopItemSaveData("x");
  EXPECT_EQ(record.GetShopItemSaveData("x"), first);
  EXPECT_EQ(record.shopItemSaveDatas.size(), 1u);
  EXPECT_EQ(SavedShop().shopItemSaveDatas.size(), 1u) << "a new record is written at once";

  const engine::DateTime date = engine::DateTime(2026, 3, 4, 5, 6, 7);
  struct Case {
    std::int64_t ticks;
    std::string text;
    std::int64_t expected;
  };
  // Stored ticks win over the text: 42 stays 42 beside a readable date. The text is parsed only
  // when the ticks are 0, and an empty text then leaves 0.
  for (const Case& c : {Case{0, DateTimeHelper::DateTimeToText(date), date.Ticks()}, Case{42, "03/04/2026 05:06:07", 42},
                        Case{0, "", 0}}) {
    nlohmann::ordered_json j = {{"rewardedBought", false}, {"shopItemId", "y"}, {"lastBuyDateString", c.text},
                                {"lastBuyDateTicks", c.ticks}};
    ShopItemSaveData read;
    engine::io::FromJson(j, read);
    EXPECT_EQ(read.lastBuyDateTicks, c.expected) << c.text;
  }

  ShopFlashSaleData sale;
  sale.ItemBought("z");
  sale.ItemBought("z");
  EXPECT_EQ(sale.GetItemBuyCount("z"), 2);
  EXPECT_EQ(sale.GetItemBuyCount("absent"), 0);
}

TEST_F(Purchase, GrantedEnergyPlansTheEnergyFullReminderAgain) {
  std::vector<int> planned;
  // Both callbacks write to one list, with -1 standing for a cancellation, so the order of
  // cancelling and planning stays visible.
  auto& reminders = GamePlay::Energy::FullEnergyNotifications::Get();
  reminders.send = [&](int seconds) { planned.push_back(seconds); };
  reminders.cancel = [&] { planned.push_back(-1); };
  auto tuning = shoptest::Tuning({{"_energy_RefreshTime", {{"_hours", 0}, {"_minutes", 2}, {"_seconds", 0}}}});
  auto* energy = engine::GameObject::Create("Energy")->AddComponent<GamePlay::Energy::EnergyManager>();
  energy->_DataContainer = tuning.get();
  w.Player()._energyMax = 100;
  const Currency* bolts = w.CurrencyAsset(CurrencyType::ENERGY);
  auto item = shoptest::CurrencyReward("energy-10", bolts, 10, {});
  // Drops whatever the set-up planned, so the list holds only what the grant causes.
  planned.clear();
  ShopController::OnBuyItem(item.get());
  ASSERT_FALSE(planned.empty());
  // The last entry counts because a cancellation may come before the new plan. The player's 20
  // energy plus 10 leaves 70 units missing, at 120 seconds each: 8400 seconds.
  EXPECT_EQ(planned.back(), 120 * (100 - 30)) << "energy 30 of 100, two minutes a unit";
}
