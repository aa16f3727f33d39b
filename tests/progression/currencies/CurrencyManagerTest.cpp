/*
 * Checks the rules by which the currency manager changes balances: adding, spending, refusing and
 * saving. The fixture gives the player known balances and turns the hub's currency events into
 * strings in one list, so a test can compare both which events were raised and in what order.
 * After a change the tests look at the live balance, and mostly at the player's file and the
 * events as well. The manager works on the first entry of a type in the save and never creates a
 * missing one.
 */
#include "progression/currencies/CurrencyManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/GameAction.h"
#include "core/save/UserPreferences.h"
#include "tests/progression/PlayerFile.h"
#include "tests/support/FakeTimeSource.h"
#include "tests/support/TestEngine.h"

using Currencies::CurrencyManager;
using progressiontest::SavedCount;
using testsupport::TestEngine;

namespace {

// Gives the event records and failure messages readable names. A value outside the four cases ends
// up at the question mark.
std::string Name(CurrencyType t) {
  switch (t) {
    case CurrencyType::SOFT: return "SOFT";
    case CurrencyType::HARD: return "HARD";
    case CurrencyType::ENERGY: return "ENERGY";
    case CurrencyType::STARS: return "STARS";
  }
  return "?";
}

// A player with the start balances SOFT 10, HARD 5, ENERGY 2, STARS 0, saving through an open
// gate, and a record of the currency events in the order they were raised.
struct Currencies_ : ::testing::Test {
  TestEngine t;
  testsupport::TimeRig rig = testsupport::MakeTimeValid(t);
  UserPreferences* prefs = nullptr;
  CurrencyManager* manager = nullptr;
  std::vector<std::string> events;

  // The hub is cleared first, and the recorders are added after the start balances are set, so the
  // setup leaves no entries in the list.
  void SetUp() override {
    GameAction::ClearAll();
    prefs = UserPreferences::Instance();
    prefs->canSave(true);
    prefs->playerData()->FirstSetupCurrency(10, 5, 2);
    manager = CurrencyManager::Instance();
    // The three handlers share one list, which is what makes the order between different events
    // visible.
    GameAction::CurrencyUIShouldRefresh.Add([this](CurrencyType c) { events.push_back("refresh " + Name(c)); });
    GameAction::CurrencyAdded.Add([this](CurrencyType c, int n) { events.push_back("added " + Name(c) + " " + std::to_string(n)); });
    GameAction::OnNoEnergy.Add([this] { events.push_back("no energy"); });
  }
  void TearDown() override { GameAction::ClearAll(); }
};

}  // namespace

TEST_F(Currencies_, AddingRaisesTheRefreshAndOnlyNonNegativeCountsAnnounceTheAddition) {
  struct Case {
    CurrencyType type;
    int count;
    // The balance after this case. Cases build on each other: SOFT goes from 10 to 10, then 5,
    // then -3.
    int balance;
    std::vector<std::string> events;
  };
  const std::vector<Case> cases = {
      {CurrencyType::SOFT, 0, 10, {"refresh SOFT", "added SOFT 0"}},
      {CurrencyType::SOFT, -5, 5, {"refresh SOFT"}},
      {CurrencyType::SOFT, -8, -3, {"refresh SOFT"}},  // no lower bound: callers test first
      {CurrencyType::STARS, 7, 7, {"refresh STARS", "added STARS 7"}},
  };
  for (const Case& c : cases) {
    // Only the events are reset between cases; the balances carry on.
    events.clear();
    manager->AddCurrency(c.type, c.count);
    EXPECT_EQ(manager->GetCurrencyCount(c.type), c.balance) << Name(c.type) << " " << c.count;
    EXPECT_EQ(SavedCount(t, c.type), c.balance) << "written at once";
    EXPECT_EQ(events, c.events) << Name(c.type) << " " << c.count;
  }
}

TEST_F(Currencies_, BuyingExactlyTheBalanceLeavesZeroAndRefreshesOnlyWhenAskedTo) {
  EXPECT_TRUE(manager->CanBuyForCurrency(CurrencyType::SOFT, 10));
  // The false flag keeps the refresh event back, but the new balance 10 - 4 = 6 is still written
  // at once.
  EXPECT_TRUE(manager->BuyForCurrency(CurrencyType::SOFT, 4, false));
  EXPECT_EQ(SavedCount(t, CurrencyType::SOFT), 6);
  EXPECT_TRUE(events.empty()) << "the caller refreshes the counter itself";

  // A price equal to the balance is allowed: 6 - 6 leaves 0.
  EXPECT_TRUE(manager->BuyForCurrency(CurrencyType::SOFT, 6, true));
  EXPECT_EQ(manager->GetCurrencyCount(CurrencyType::SOFT), 0);
  EXPECT_EQ(SavedCount(t, CurrencyType::SOFT), 0);
  EXPECT_EQ(events, std::vector<std::string>{"refresh SOFT"});
}

TEST_F(Currencies_, SpendingMoreThanTheBalanceIsRefusedAndShortEnergyOpensTheOffer) {
  // The player has 2 energy and the price is 3, so nothing is taken, and the no-energy event is
  // raised in place of a refresh.
  EXPECT_FALSE(manager->BuyForCurrency(CurrencyType::ENERGY, 3, true));
  EXPECT_EQ(events, std::vector<std::string>{"no energy"});
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Error, "Cannot buy. Not enough money or currency not in player save"));
  EXPECT_EQ(manager->GetCurrencyCount(CurrencyType::ENERGY), 2);

  events.clear();
  EXPECT_FALSE(manager->CanBuyForCurrency(CurrencyType::HARD, 6));
  // HARD stands at 5, one short of the price, and is refused without an event.
  EXPECT_FALSE(manager->BuyForCurrency(CurrencyType::HARD, 6, true));
  EXPECT_TRUE(events.empty()) << "only energy raises the out-of-energy offer";
  EXPECT_EQ(manager->GetCurrencyCount(CurrencyType::HARD), 5);
  EXPECT_EQ(SavedCount(t, CurrencyType::HARD), 5);
}

// A negative spend would pay the player, and a wrapped sum would turn a fortune into a debt:
// both are refused as errors and leave the balance, the file and the counters as they were.
TEST_F(Currencies_, NegativeSpendsAndSumsAnIntCannotHoldAreRefused) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  EXPECT_FALSE(manager->CanBuyForCurrency(CurrencyType::SOFT, -5));
  EXPECT_FALSE(manager->BuyForCurrency(CurrencyType::SOFT, -5, true));
  // Energy is used here because a refused energy purchase can raise the no-energy event. The sign
  // is therefore checked apart from the shortage, even for the smallest int.
  EXPECT_FALSE(manager->BuyForCurrency(CurrencyType::ENERGY, kMin, true));
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Error, "Cannot buy for a negative amount"));
  EXPECT_EQ(manager->GetCurrencyCount(CurrencyType::SOFT), 10);
  EXPECT_EQ(manager->GetCurrencyCount(CurrencyType::ENERGY), 2);
  EXPECT_TRUE(events.empty()) << "a negative price is no shortage of energy";

  struct Case {
    int balance;
    int count;
  };
  // Each pair leaves the int range, two at the top and two at the bottom: a huge count on a small
  // balance and a count of one on a balance already at the limit.
  for (const Case& c : {Case{10, kMax}, Case{kMax, 1}, Case{-10, kMin}, Case{kMin, -1}}) {
    // Entry 0 is SOFT. The balance is set directly and saved, so the file holds the same number
    // before the call and any later difference comes from AddCurrency.
    prefs->playerData()->_Currency[0]->_Count = c.balance;
    prefs->SavePlayerData();
    events.clear();
    manager->AddCurrency(CurrencyType::SOFT, c.count);
    EXPECT_EQ(manager->GetCurrencyCount(CurrencyType::SOFT), c.balance) << c.balance << " + " << c.count;
    EXPECT_EQ(SavedCount(t, CurrencyType::SOFT), c.balance);
    EXPECT_TRUE(events.empty());
  }
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Error, "Currency balance would overflow"));
  // The largest sum that fits is still paid.
  prefs->playerData()->_Currency[0]->_Count = kMax - 1;
  // The sum lands exactly on the largest int, so the overflow check must not refuse the limit
  // itself.
  manager->AddCurrency(CurrencyType::SOFT, 1);
  EXPECT_EQ(manager->GetCurrencyCount(CurrencyType::SOFT), kMax);
}

TEST_F(Currencies_, ATypeMissingFromTheSaveIsReportedAndChangesNothing) {
  // A reference to the live list, so the size check at the end sees an entry the manager might
  // have added.
  auto& balances = prefs->playerData()->_Currency;
  balances.erase(balances.begin() + 3);  // no STARS entry
  prefs->SavePlayerData();

  // Even a price of 0 is refused: a missing entry is not treated as a balance of zero.
  EXPECT_FALSE(manager->CanBuyForCurrency(CurrencyType::STARS, 0));
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Error, "Currency of this type is not in player save!"));
  EXPECT_FALSE(manager->BuyForCurrency(CurrencyType::STARS, 1, true));
  manager->AddCurrency(CurrencyType::STARS, 4);
  // Reading a missing type gives 0, and the addition of 4 before it was dropped.
  EXPECT_EQ(manager->GetCurrencyCount(CurrencyType::STARS), 0);
  EXPECT_EQ(balances.size(), 3u);
  EXPECT_TRUE(events.empty());
}

// With a second SOFT entry of 99 at the end of the list, adding 1 turns the first from 10 to 11
// and leaves the duplicate alone. The entries are not summed.
TEST_F(Currencies_, TheFirstEntryOfATypeIsTheBalance) {
  prefs->playerData()->_Currency.push_back(std::make_shared<PlayerData::CurrencySave>(CurrencyType::SOFT, 99));
  manager->AddCurrency(CurrencyType::SOFT, 1);
  EXPECT_EQ(manager->GetCurrencyCount(CurrencyType::SOFT), 11);
  EXPECT_EQ(prefs->playerData()->_Currency.back()->_Count, 99);
}
