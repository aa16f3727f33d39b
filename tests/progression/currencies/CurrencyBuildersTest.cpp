/*
 * Checks the builders that assemble the currency managers and the on-screen counters, using the
 * content the game loads by default. The first test builds the managers and then sends one unit of
 * each currency through them, following it from the database entry to the flying icon and the
 * balance. The second builds two counters and follows a balance change to the text and a button
 * click to the sound. Both start from zero balances and an empty event hub.
 */
#include "progression/currencies/builders/CurrencyBuilders.h"

#include <gtest/gtest.h>

#include "core/GameAction.h"
#include "core/audio/AudioController.h"
#include "core/database/GameData.h"
#include "core/save/UserPreferences.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "progression/currencies/CurrencyManager.h"
#include "progression/currencies/UICurrency.h"
#include "progression/energy/EnergyManager.h"
#include "tests/support/FakeTimeSource.h"
#include "tests/support/TestEngine.h"

using namespace Currencies;

namespace {
struct ShippedCurrencies : ::testing::Test {
  testsupport::TestEngine t;
  testsupport::TimeRig rig = testsupport::MakeTimeValid(t);
  // Initialised after the engine and the time rig because members are built in the order they are
  // declared, and loading the references needs a running engine.
  const GameWindow::DatabaseReferences* refs = GameData::Instance()->DatabaseReferences;
  void SetUp() override {
    GameAction::ClearAll();
    // With all balances at 0, a later count of 1 or 12 can only come from the addition under test.
    UserPreferences::Instance()->playerData()->FirstSetupCurrency(0, 0, 0);
  }
  void TearDown() override { GameAction::ClearAll(); }
};
}  // namespace

TEST_F(ShippedCurrencies, TheGameRoomsManagersShowEveryShippedCurrencyWithItsIcon) {
  // The flying icons are created under this object, which lets the test find them by child index.
  auto* flying = engine::GameObject::Create("FlyingIcons")->AddComponent<engine::RectTransform>();
  Builders::BuildCurrencyManagers(refs->DataContainer(), refs->CurrencyContainer(), flying);
  CurrencyManager* manager = CurrencyManager::Instance();
  ASSERT_NE(manager->CurrencyVisuals(), nullptr);
  EXPECT_EQ(GamePlay::Energy::EnergyManager::Instance()->_DataContainer, refs->DataContainer());

  for (CurrencyType type : {CurrencyType::SOFT, CurrencyType::HARD, CurrencyType::ENERGY, CurrencyType::STARS}) {
    const CurrencyData* data = nullptr;
    // Looks the entry up by type, so the test does not depend on the order of the list.
    for (const auto& d : manager->CurrencyVisuals()->currencyDatas())
      if (d.CurrencyType() == type) data = &d;
    ASSERT_NE(data, nullptr) << static_cast<int>(type);
    ASSERT_NE(data->currency(), nullptr);
    EXPECT_EQ(data->currency()->Type, type);
    // The container and the visuals must hand out the same currency object; two equal copies would
    // fail here.
    EXPECT_EQ(refs->CurrencyContainer()->GetCurrency(type), data->currency());
    EXPECT_NE(data->currency()->Icon, nullptr);
    EXPECT_NE(data->currency()->textIcon, nullptr);

    // The old child count is also the index of the new child. No frame runs inside this loop, so
    // earlier icons are still there: the second currency finds its icon at index 1.
    const int before = flying->transform()->childCount();
    manager->AddCurrencyWithVisuals(type, 1, {0, 0, 0}, {100, 0, 0});
    ASSERT_EQ(flying->transform()->childCount(), before + 1);
    auto* icon = flying->transform()->GetChild(before)->gameObject()->GetComponent<engine::Image>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->sprite(), data->currency()->Icon);
    EXPECT_EQ(manager->GetCurrencyCount(type), 1);
  }
}

TEST_F(ShippedCurrencies, ACounterShowsItsBalanceAndItsButtonPlaysItsSound) {
  auto* hud = engine::GameObject::Create("Hud");
  auto* energy = Builders::BuildCurrencyCounter(hud->transform(), CurrencyType::ENERGY);
  auto* coins = Builders::BuildCurrencyCounter(hud->transform(), CurrencyType::SOFT);
  auto* energyCounter = energy->GetComponent<UI::UICurrency>();
  EXPECT_EQ(energyCounter->Type(), CurrencyType::ENERGY);
  // Only the energy counter is given a text for the time to the next unit; the coin counter is
  // built without one.
  ASSERT_TRUE(energyCounter->_EnergyRefreshLeftTimeText);
  EXPECT_FALSE(coins->GetComponent<UI::UICurrency>()->_EnergyRefreshLeftTimeText);

  CurrencyManager::Instance()->AddCurrency(CurrencyType::SOFT, 12);
  // The counter gets a frame to run before its text is read.
  t.Step();
  EXPECT_EQ(coins->GetComponent<UI::UICurrency>()->_CountText->text(), "12");

  auto* source = engine::GameObject::Create("Buttons")->AddComponent<engine::AudioSource>();
  auto* audio = engine::GameObject::Create("Audio")->AddComponent<AudioController>();
  AudioClipData click;
  // Takes the sound type from the built counter itself, so the test holds whichever sound the
  // builder chose.
  click.type = coins->GetComponent<UI::UICurrency>()->clickedSound;
  click.clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"click", "click.wav", 0.1f});
  click.audioSource = source;
  audio->audioClipDatas = {click};
  // Goes through the button's event instead of calling the counter, which proves that the builder
  // connected the two.
  coins->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_TRUE(source->isPlaying());
}
