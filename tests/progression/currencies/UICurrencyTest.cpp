/*
 * Checks the counter component that shows a balance, the time to the next energy unit and a click
 * sound. The fixture builds a coin counter, an energy counter and an energy manager over one
 * player record, with a time source that gives no answer until a test lets it. Once network time
 * is valid the counters show their balances, and later they follow the refresh events of their own
 * type. The energy text also needs the energy manager to be initialised.
 */
#include "progression/currencies/UICurrency.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/GameAction.h"
#include "core/audio/AudioController.h"
#include "core/save/UserPreferences.h"
#include "core/time/DateTimeHelper.h"
#include "engine/core/GameObject.h"
#include "progression/currencies/CurrencyManager.h"
#include "progression/energy/EnergyManager.h"
#include "tests/progression/PlayerFile.h"
#include "tests/support/FakeTimeSource.h"
#include "tests/support/TestEngine.h"

using Currencies::CurrencyManager;
using Currencies::UI::UICurrency;
using GamePlay::Energy::EnergyManager;
using testsupport::TestEngine;

namespace {

// A coin counter and an energy counter as the heads-up display builds them; energy refreshes
// every 120 s up to 20.
struct Counters : ::testing::Test {
  TestEngine t;
  // In this mode the time request stays open until the test answers it, so a test can look at the
  // counters before the time is valid.
  testsupport::TimeRig rig = testsupport::BuildTimeRig(t, testsupport::FakeTimeSource::Mode::Hold);
  std::unique_ptr<DataContainer> tuning =
      progressiontest::Tuning({{"_Energy_Max", 20}, {"_energy_RefreshTime", {{"_minutes", 2}}}});
  // The live player record, kept so tests can change balances without raising an event.
  std::shared_ptr<PlayerData> player;
  UICurrency* coins = nullptr;
  UICurrency* energyCounter = nullptr;
  EnergyManager* energy = nullptr;

  void SetUp() override {
    GameAction::ClearAll();
    auto* prefs = UserPreferences::Instance();
    prefs->canSave(true);
    player = prefs->playerData();
    player->FirstSetupCurrency(42, 5, 20);
    t->BuildScope([&] {
      energy = engine::GameObject::Create("EnergyManager")->AddComponent<EnergyManager>();
      energy->_DataContainer = tuning.get();
    });
    coins = MakeCounter(CurrencyType::SOFT);
    energyCounter = MakeCounter(CurrencyType::ENERGY);
  }
  void TearDown() override { GameAction::ClearAll(); }

  // Unlike the real coin counter, both counters get a time text here, so a test can show that
  // coins leave it blank.
  UICurrency* MakeCounter(CurrencyType type) {
    auto* go = engine::GameObject::Create("Counter");
    auto* counter = go->AddComponent<UICurrency>();
    counter->_Type = type;
    counter->_CountText = engine::GameObject::Create("Count", go->transform())->AddComponent<engine::Text>();
    counter->_EnergyRefreshLeftTimeText =
        engine::GameObject::Create("Time left", go->transform())->AddComponent<engine::Text>();
    counter->clickedSound = AudioType::Przycisk_zamknij;
    return counter;
  }
  // Answers the open time request and gives the engine one frame to take it in. A failed assertion
  // here leaves only this helper, so the calling test would go on and fail further down.
  void MakeTimeValid() {
    if (!rig.source->pending()) t.Step();  // the clock asks in its first frame
    rig.source->Succeed();
    t.Step();
    ASSERT_TRUE(TimeManager::Instance->IsValid());
  }
};

}  // namespace

TEST_F(Counters, ABalanceShowsOnceNetworkTimeIsValidAndFollowsItsOwnType) {
  // Several frames pass without an answer from the time source, which shows that waiting alone
  // does not fill the text.
  t.Steps(3);
  EXPECT_EQ(coins->_CountText->text(), "") << "no balance on device time";
  MakeTimeValid();
  EXPECT_EQ(coins->_CountText->text(), "42");
  EXPECT_EQ(energyCounter->_CountText->text(), "20");

  // No frame runs between the addition and the check: the refresh event updates the text directly,
  // from 42 to 50.
  CurrencyManager::Instance()->AddCurrency(CurrencyType::SOFT, 8);
  EXPECT_EQ(coins->_CountText->text(), "50");
  // Entry 2 is ENERGY. Its text must stay at the old 20 until a refresh of that type arrives.
  player->_Currency[2]->_Count = 7;  // changed behind the counters' back
  GameAction::CurrencyUIShouldRefresh(CurrencyType::SOFT);
  EXPECT_EQ(energyCounter->_CountText->text(), "20") << "another type's refresh";
  GameAction::CurrencyUIShouldRefresh(CurrencyType::ENERGY);
  EXPECT_EQ(energyCounter->_CountText->text(), "7");
  EXPECT_EQ(coins->GetCurrencyCountByType(CurrencyType::HARD), 5);
}

TEST_F(Counters, ACounterShowsNothingWhileTheRecordHasNoBalances) {
  // An empty list is not the same as a balance of 0: the text stays blank, even after an explicit
  // refresh.
  player->_Currency.clear();
  MakeTimeValid();
  GameAction::CurrencyUIShouldRefresh(CurrencyType::SOFT);
  EXPECT_EQ(coins->_CountText->text(), "");
}

TEST_F(Counters, ADestroyedCounterStopsListening) {
  MakeTimeValid();
  engine::Object::Destroy(coins->gameObject());
  // The subscription is counted after a frame, once the destruction has been carried out.
  t.Step();
  EXPECT_EQ(GameAction::CurrencyUIShouldRefresh.Count(), 1u) << "only the energy counter is left";
}

TEST_F(Counters, TheEnergyCounterShowsFullAtTheMaximumAndElseTheTimeToTheNextUnit) {
  MakeTimeValid();
  t.Steps(2);
  EXPECT_EQ(energyCounter->_EnergyRefreshLeftTimeText->text(), "") << "waits for the energy manager";
  energy->Init();  // a first play: filled to the maximum
  t.Step(0.5f);
  EXPECT_EQ(energyCounter->_EnergyRefreshLeftTimeText->text(), "FULL");
  EXPECT_EQ(coins->_EnergyRefreshLeftTimeText->text(), "") << "coins have no time to show";

  // Leaves 19 of 20, which starts the 120 s period: after 30 s there are 90 s left, shown as
  // 01:30.
  energy->Consume(1);
  t.RunFor(30, 0.5f);
  EXPECT_EQ(energyCounter->_EnergyRefreshLeftTimeText->text(), "01:30");
  // 119 s have passed, so one second remains.
  t.RunFor(89, 0.5f);
  EXPECT_EQ(energyCounter->_EnergyRefreshLeftTimeText->text(), "00:01");
  // At 120 s the missing unit is back, and the text changes to FULL instead of starting a new
  // countdown.
  t.RunFor(1, 0.5f);
  EXPECT_EQ(energyCounter->_EnergyRefreshLeftTimeText->text(), "FULL");
}

// Moving the start back by 500 s puts the end of the 120 s period well in the past. The text is
// set by a direct call because a frame could let the energy manager pay the unit first; the
// negative rest is shown as 00:00.
TEST_F(Counters, TheCountdownIsNeverNegative) {
  MakeTimeValid();
  energy->Init();
  energy->Consume(1);
  // A period that is over before the energy step of the frame has run.
  energy->startTime = energy->startTime - engine::TimeSpan::FromSeconds(500);
  energyCounter->SetTimeLeftText();
  EXPECT_EQ(energyCounter->_EnergyRefreshLeftTimeText->text(), "00:00");
}

TEST_F(Counters, AClickPlaysTheCountersSound) {
  // Must come before the AudioController is created, or the case without a player would not be
  // covered.
  coins->OnClicked();  // no sound player yet: silence, no failure
  auto* source = engine::GameObject::Create("Buttons")->AddComponent<engine::AudioSource>();
  auto clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"close", "close.wav", 0.2f});
  auto* audio = engine::GameObject::Create("Audio")->AddComponent<AudioController>();
  AudioClipData entry;
  entry.type = AudioType::Przycisk_zamknij;
  entry.clip = clip;
  entry.audioSource = source;
  // The entry has the same type as the counter's clickedSound, which is how the click finds its
  // clip.
  audio->audioClipDatas = {entry};

  coins->OnClicked();
  EXPECT_TRUE(source->isPlaying());
  // Also compares the clip, since a playing source alone would not prove that the right sound was
  // chosen.
  EXPECT_EQ(source->clip, clip);
}
