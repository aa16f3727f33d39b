/*
 * Checks the flight of currency icons from a source to a counter, together with the bursts and
 * counter refreshes that go with it. The fixture registers templates that record each icon and
 * burst they create, wires a visuals component to the currency manager and counts refresh events
 * and furniture checks. The balance changes at once when currency is added, while the icons only
 * follow it over time. Tests therefore check the balance first and then let engine time run in
 * small steps to see icons leave, land and cause the final refresh.
 */
#include "progression/currencies/CurrencyVisuals.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/GameAction.h"
#include "core/save/UserPreferences.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "progression/currencies/CurrencyManager.h"
#include "progression/currencies/CurrencySeams.h"
#include "tests/progression/PlayerFile.h"
#include "tests/support/FakeTimeSource.h"
#include "tests/support/TestEngine.h"

using Currencies::CurrencyData;
using Currencies::CurrencyManager;
using Currencies::CurrencyVisuals;
using testsupport::TestEngine;

namespace {

// Icons fly 10 units per second, one every 0.1 s; the counter sits 1 unit from the source, so
// each icon is 0.1 s on its way.
struct FlyingCurrency : ::testing::Test {
  TestEngine t;
  testsupport::TimeRig rig = testsupport::MakeTimeValid(t);
  // The fixture owns the tuning values; the visuals only get a plain pointer to them.
  std::unique_ptr<DataContainer> tuning = progressiontest::Tuning({{"_UIMovingCurrency_Speed", 10.0}});
  CurrencyManager* manager = nullptr;
  CurrencyVisuals* visuals = nullptr;
  engine::GameObject* iconParent = nullptr;
  // Holds references that turn empty when their object is destroyed. The size is thus the number
  // of icons ever created, while AliveIcons counts those still flying or waiting.
  std::vector<engine::Ref<engine::GameObject>> icons;
  std::vector<engine::Ref<engine::ParticleSystem>> bursts;
  std::vector<std::string> refreshes;
  int furnitureChecks = 0;

  const engine::Vec3 start{0, 0, 0};
  const engine::Vec3 counter{1, 0, 0};

  void SetUp() override {
    GameAction::ClearAll();
    auto* prefs = UserPreferences::Instance();
    prefs->canSave(true);
    prefs->playerData()->FirstSetupCurrency(0, 0, 0);

    // The visuals create icons by template name, so this factory is where the test gets hold of
    // them.
    t->templates.Register("coin icon", [this](engine::Transform* parent) {
      auto* go = engine::GameObject::Create("Coin icon", parent);
      icons.emplace_back(go);
      return go;
    });
    t->templates.Register("coin burst", [this](engine::Transform* parent) {
      auto* go = engine::GameObject::Create("Coin burst", parent);
      bursts.emplace_back(go->AddComponent<engine::ParticleSystem>());
      return go;
    });
    iconParent = engine::GameObject::Create("Flying currency");
    auto* go = engine::GameObject::Create("Currency visuals");
    visuals = go->AddComponent<CurrencyVisuals>();
    visuals->_DataContainer = tuning.get();
    visuals->_currencyParent = iconParent->AddComponent<engine::RectTransform>();
    // Only SOFT and STARS have an entry. HARD is left out on purpose, for the case of a currency
    // without visuals.
    visuals->_CurrencyDatas = {CurrencyData(CurrencyType::SOFT, nullptr, "coin burst", "coin icon"),
                               CurrencyData(CurrencyType::STARS, nullptr, "", "coin icon")};
    manager = CurrencyManager::Instance();
    manager->_CurrencyVisuals = visuals;
    // Replaces the real furniture check with a counter, so no furniture is needed in these tests.
    Currencies::CurrencySeams::Get().checkCanBuyFurniture = [this] { ++furnitureChecks; };
    GameAction::CurrencyUIShouldRefresh.Add([this](CurrencyType) { refreshes.push_back("refresh"); });
    t.Step();  // the manager starts and listens to the hub
  }
  void TearDown() override { GameAction::ClearAll(); }

  int AliveIcons() const {
    int n = 0;
    for (const auto& icon : icons) n += icon ? 1 : 0;
    return n;
  }
};

}  // namespace

TEST_F(FlyingCurrency, OneCoinFliesOneIconAndTheCounterRefreshesAgainWhenItLands) {
  // Raised through the hub, not called on the manager, so this also covers the manager's
  // subscription to that event.
  GameAction::AddCurrencyWithVisuals(CurrencyType::SOFT, 1, start, counter);
  EXPECT_EQ(manager->GetCurrencyCount(CurrencyType::SOFT), 1);
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_EQ(icons[0]->transform()->parent(), iconParent->transform());
  EXPECT_EQ(icons[0]->transform()->position(), start);
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_TRUE(bursts[0]->isPlaying());
  EXPECT_EQ(bursts[0]->transform()->parent(), nullptr) << "the burst stands in the scene, not on the canvas";
  EXPECT_EQ(refreshes.size(), 1u) << "once by the addition";

  // After 0.05 s at 10 units per second the icon is about 0.5 along the way of 1, well past the
  // 0.2 asked for below.
  t.RunFor(0.05);
  EXPECT_EQ(AliveIcons(), 1);
  EXPECT_GT(icons[0]->transform()->position().x, 0.2f);
  EXPECT_EQ(refreshes.size(), 1u);
  // Now 0.15 s have passed, more than the 0.1 s the flight takes.
  t.RunFor(0.1);
  EXPECT_EQ(AliveIcons(), 0) << "destroyed on arrival";
  // The refresh for the last landing is only expected after one more frame.
  t.Step();
  EXPECT_EQ(refreshes.size(), 2u) << "and once more when the last icon has landed";
  // A longer run shows that the landing refresh comes once and does not repeat.
  t.RunFor(0.5);
  EXPECT_EQ(refreshes.size(), 2u);
}

TEST_F(FlyingCurrency, ManyCoinsFlyTenIconsOneAfterAnother) {
  manager->AddCurrencyWithVisuals(CurrencyType::SOFT, 25, start, counter);
  EXPECT_EQ(manager->GetCurrencyCount(CurrencyType::SOFT), 25);
  // The number of icons stops at ten, while the balance gets the full 25.
  ASSERT_EQ(icons.size(), 10u);

  // Each icon leaves 0.1 s after the one before; the last leaves 0.9 s after the first.
  t.RunFor(0.05);
  EXPECT_GT(icons[0]->transform()->position().x, 0.0f);
  EXPECT_EQ(icons[1]->transform()->position().x, 0.0f);
  // The time is now 0.89 s. Icon 7 left at 0.7 s and landed at 0.8 s, icon 8 is in the air until
  // 0.9 s and icon 9 has not left, so two are alive.
  t.RunFor(0.84);
  EXPECT_EQ(icons[9]->transform()->position().x, 0.0f) << "still waiting at 0.89 s";
  EXPECT_EQ(AliveIcons(), 2) << "the ninth is on its way, the first eight have landed";
  // At 0.92 s the last icon has left. The counter has still been refreshed only by the addition,
  // since earlier landings raise nothing.
  t.RunFor(0.03);
  EXPECT_GT(icons[9]->transform()->position().x, 0.0f);
  EXPECT_EQ(refreshes.size(), 1u);
  // The last icon lands 1.0 s after the start, and this brings the time to 1.02 s.
  t.RunFor(0.1);
  EXPECT_EQ(AliveIcons(), 0);
  t.Step();
  EXPECT_EQ(refreshes.size(), 2u);
}

TEST_F(FlyingCurrency, NoIconsFlyForNothingAndTheCounterRefreshesAtOnce) {
  // Adding 0 raises one refresh. With no icon to wait for, the closing refresh follows within the
  // same call, which makes two before a frame has run.
  manager->AddCurrencyWithVisuals(CurrencyType::SOFT, 0, start, counter);
  EXPECT_TRUE(icons.empty());
  EXPECT_EQ(bursts.size(), 1u);
  EXPECT_EQ(refreshes.size(), 2u);

  // A currency without visuals still changes the balance and the counter.
  refreshes.clear();
  manager->AddCurrencyWithVisuals(CurrencyType::HARD, 3, start, counter);
  EXPECT_EQ(manager->GetCurrencyCount(CurrencyType::HARD), 3);
  EXPECT_TRUE(icons.empty());
  EXPECT_EQ(refreshes.size(), 2u);
  EXPECT_EQ(furnitureChecks, 0);
}

// Two stars fly as two icons, below the limit of ten. The furniture check has run once by the end
// of the call, so it does not wait for the icons to land.
TEST_F(FlyingCurrency, StarsCheckTheFurnitureOnOffer) {
  manager->AddCurrencyWithVisuals(CurrencyType::STARS, 2, start, counter);
  EXPECT_EQ(manager->GetCurrencyCount(CurrencyType::STARS), 2);
  EXPECT_EQ(icons.size(), 2u);
  EXPECT_TRUE(bursts.empty()) << "stars have no burst";
  EXPECT_EQ(furnitureChecks, 1);
}

TEST_F(FlyingCurrency, AParticleAloneChangesNoBalance) {
  // This call pays the 4 coins and plays the burst at the given place, but sends no icons.
  manager->AddCurrencyWithParticle(CurrencyType::SOFT, 4, {2, 3, 0});
  EXPECT_EQ(manager->GetCurrencyCount(CurrencyType::SOFT), 4);
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_EQ(bursts[0]->transform()->position(), engine::Vec3(2, 3, 0));
  EXPECT_TRUE(icons.empty());

  // This one only plays the burst, so the balance stays at 4.
  manager->ShowCurrencyParticle(CurrencyType::SOFT, start);
  EXPECT_EQ(bursts.size(), 2u);
  EXPECT_EQ(manager->GetCurrencyCount(CurrencyType::SOFT), 4);
}
