/*
 * Checks that the analytics controller turns game moments into the exact event texts the service
 * receives. Tests call the controller and read the engine's event list, which keeps the order of
 * sending. Two events depend on more than their arguments: the completed world comes from the
 * player's save, and the main daily reward comes from a reward object. When either has nothing
 * valid to name, an error is logged and no event is sent.
 */
#include "shop/AnalyticsController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/database/GameEnums.h"
#include "core/database/content/Currency.h"
#include "core/save/UserPreferences.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/Analytics.h"
#include "shop/AnalyticsInit.h"
#include "tests/support/FakeTimeSource.h"
#include "tests/support/TestEngine.h"

namespace {

// The gap between the values matters: MERGE_AMOUNT is 4 but second in the list, so its name must
// be found by value and not by position.
enum class FakeQuestType : int { LOGIN = 0, MERGE_AMOUNT = 4 };

}  // namespace

// Gives the enum its texts, so that the quest event can send "MERGE_AMOUNT" instead of 4. A
// specialisation cannot live in the unnamed namespace, which is why that one is closed before this
// point and opened again after it.
template <>
struct EnumNames<FakeQuestType> {
  static const std::vector<std::pair<FakeQuestType, const char*>>& List() {
    // Static, because the function returns a reference that has to stay valid after the call.
    static const std::vector<std::pair<FakeQuestType, const char*>> names = {
        {FakeQuestType::LOGIN, "LOGIN"}, {FakeQuestType::MERGE_AMOUNT, "MERGE_AMOUNT"}};
    return names;
  }
};

namespace {

struct Analytics : ::testing::Test {
  testsupport::TestEngine t;
  // The first call creates the controller and with it sets up the service, so tests need no
  // separate set-up.
  AnalyticsController& controller() { return *AnalyticsController::Instance(); }
  // The engine:: prefix is needed, because inside this fixture the plain name means the fixture
  // itself.
  std::vector<std::string> events() { return engine::Analytics().Events(); }
};

TEST_F(Analytics, TheServiceIsSetUpWhenTheControllerOrTheSceneComponentIsCreated) {
  EXPECT_FALSE(engine::Analytics().initialized());
  AnalyticsController::Instance();
  EXPECT_TRUE(engine::Analytics().initialized());

  // A second engine starts with the service not set up, so the component alone must be what
  // initialises it.
  testsupport::TestEngine other;
  EXPECT_FALSE(engine::Analytics().initialized());
  engine::GameObject::Create("Analytics")->AddComponent<AnalyticsInit>();
  EXPECT_TRUE(engine::Analytics().initialized());
}

// The texts are a contract with whoever reads the reports, down to the punctuation: some events
// put a space after the colon and others do not. Changing one here means changing the event name
// that is sent.
TEST_F(Analytics, EveryOperationSendsItsExactTextOnceAndInOrder) {
  struct Case {
    std::function<void(AnalyticsController&)> send;
    std::string text;
  };
  const Case cases[] = {
      {[](auto& a) { a.OnGameStarted(); }, "GAME_STARTED"},
      {[](auto& a) { a.OnLevelUp(5); }, "LEVEL_UP_NEW_LEVEL: 5"},
      {[](auto& a) { a.OnLevelUp(12345); }, "LEVEL_UP_NEW_LEVEL: 12345"},  // no digit grouping
      {[](auto& a) { a.OnQuestCompleted("Daisy for Lama"); }, "QUEST_COMPLETED: Daisy for Lama"},
      {[](auto& a) { a.OnTutorialStageCompleted(EnumName(TutorialType::BagColdown)); },
       "TUTORIAL_STAGE_COMPLETED: BagColdown"},
      {[](auto& a) { a.OnCoolDownTutorialStarted(); }, "COOLDOWN_TUTORIAL_STARTED"},
      {[](auto& a) { a.OnCoolDownTutorialCompleted(); }, "COOLDOWN_TUTORIAL_COMPLETED"},
      {[](auto& a) { a.OnWandTutorialShown(); }, "WAND_TUTORIAL_SHOWN"},
      {[](auto& a) { a.OnEnergyDepleted("Bouquet"); }, "ENERGY_DEPLETED: Bouquet"},
      {[](auto& a) { a.OnEnergyRefilledHardCurrency(); }, "ENERGY_REFILLED_HARD_CURRENCY"},
      {[](auto& a) { a.OnEnergyRefilledAd(); }, "ENERGY_REFILLED_AD"},
      {[](auto& a) { a.OnGeneratorDepleted("Flowers Bag 1"); }, "GENERATOR_DEPLETED: Flowers Bag 1"},
      {[](auto& a) { a.OnGeneratorRefilledDepleted("Flowers Bag 1"); }, "GENERATOR_REFILLED: Flowers Bag 1"},
      {[](auto& a) { a.OnMinigameStarted(); }, "BALLOON_MINIGAME_STARTED"},
      {[](auto& a) { a.OnMinigameDeath(0); }, "BALLOON_MINIGAME_END_REACHED_LEVEL: 0"},
      {[](auto& a) { a.OnWOFSpin("Currency"); }, "WHEEL_OF_FORTUNE_SPIN: Currency"},
      {[](auto& a) { a.OnWOFSpin("Ad"); }, "WHEEL_OF_FORTUNE_SPIN: Ad"},
      {[](auto& a) { a.OnWOFSpin("Free"); }, "WHEEL_OF_FORTUNE_SPIN: Free"},
      {[](auto& a) { a.OnWOFRewardClaimed("Rare", "Chest", 1); }, "WHEEL_OF_FORTUNE_REWARD:ITEM:Rare:Chest:1"},
      {[](auto& a) { a.OnWOFRewardClaimed("Normal", "Coin Stack", 25); },
       "WHEEL_OF_FORTUNE_REWARD:ITEM:Normal:Coin Stack:25"},
      {[](auto& a) { a.OnWOFSkinRewardClaimed("Summer"); }, "WHEEL_OF_FORTUNE_REWARD:SKIN:Summer"},
      {[](auto& a) { a.OnDailyQuestClaimed("Merge10", FakeQuestType::MERGE_AMOUNT, CurrencyType::SOFT, 50); },
       "DAILY QUEST COMPLETED:Merge10:MERGE_AMOUNT:SOFT:50"},
      {[](auto& a) { a.OnDailyQuestClaimed("Login", "LOGIN", CurrencyType::HARD, 5); },
       "DAILY QUEST COMPLETED:Login:LOGIN:HARD:5"},
      {[](auto& a) { a.OnAllDailiesCompleted(); }, "DAILY QUEST ALL COMPLETED"},
      {[](auto& a) { a.OnAllDailiesClaimed(CurrencyType::STARS, 3); }, "DAILY QUEST MAIN REWARD:STARS:3"},
      {[](auto& a) { a.OnDailyRVWatched(); }, "DAILY QUEST REWARDED WATCHED"},
      {[](auto& a) { a.OnHalloweenLevel(0 + 1); }, "HALLOWEEN_LEVEL_COMPLETED:1"},
      {[](auto& a) { a.OnHalloweenPlayedFirst(); }, "HALLOWEEN_PLAYED_FIRST"},
      {[](auto& a) { a.OnHalloweenPlayedAgain(); }, "HALLOWEEN_PLAYED_AGAIN"},
  };
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    c.send(controller());
    expected.push_back(c.text);
  }
  // Comparing the whole list at the end also catches an event sent twice, out of order or in
  // addition.
  EXPECT_EQ(events(), expected);
  EXPECT_TRUE(t.log().Contains("Analytics design event: DAILY QUEST COMPLETED:Merge10:MERGE_AMOUNT:SOFT:50"));
}

TEST_F(Analytics, WorldCompletedNamesThePlayersCurrentWorldAndSendsNothingWithoutOne) {
  // Set before UserPreferences is first used, so the save belongs to this test's own data
  // directory.
  t->app.persistentDataPath = t.dataDir().string();
  testsupport::MakeTimeValid(t);
  auto& player = *UserPreferences::Instance()->playerData();

  player._worldName = "Seaside";
  controller().OnWorldCompleted();
  EXPECT_EQ(events(), std::vector<std::string>{"WORLD_COMPLETED: Seaside"});

  player._worldName = "Atlantis";
  controller().OnWorldCompleted();
  // Still the one event from "Seaside": the unknown world added nothing.
  EXPECT_EQ(events().size(), 1u);
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Error, "names no known world"));
}

}  // namespace

namespace {

TEST_F(Analytics, TheMainDailyRewardNamesItsCurrencyTypeAndAmount) {
  Currency gems;
  gems.Type = CurrencyType::HARD;
  Rewards::Reward reward;
  reward._Type = Rewards::RewardType::CURRENCY;
  reward._Currency = &gems;
  // The event carries this amount after the currency type, giving HARD:15.
  reward._CurrencyValue = 15;
  controller().OnAllDailiesClaimed(reward);
  EXPECT_EQ(events(), std::vector<std::string>{"DAILY QUEST MAIN REWARD:HARD:15"});

  reward._Currency = nullptr;  // an item reward has no currency to name
  controller().OnAllDailiesClaimed(reward);
  // The count stays at 1, so the reward without a currency was reported in the log and not sent.
  EXPECT_EQ(events().size(), 1u);
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Error, "main reward pays no currency"));
}

}  // namespace
