// The wheel window on the shipped content: its segments and buttons, a free spin that turns the
// wheel onto the segment won and keeps the win until it is claimed, presses refused while the
// wheel is busy, spins for gems and for an ad, the turn itself, and the chances panel.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/database/GameData.h"
#include "core/save/records/SkinsData.h"
#include "engine/sdk/Analytics.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "shop/builders/ShopTemplates.h"
#include "shop/wheel/WheelOfFortuneActions.h"
#include "shop/wheel/WheelOfFortuneController.h"
#include "shop/wheel/builders/WheelTemplates.h"
#include "shop/wheel/ui/UIWheelOfFortunePanel.h"
#include "tests/shop/ShopTestSupport.h"
#include "tests/support/SavedFiles.h"

namespace {

using WheelOfFortune::WheelOfFortuneController;
using WheelOfFortune::WheelOfFortuneReward;
namespace Wheel = WheelOfFortune::UI;

// Builds the wheel window from its template under a canvas for each test. The panel starts closed,
// so a test can set up the player and the balances before the first Open.
struct WheelWindow : ::testing::Test {
  shoptest::ShopWorld w;
  engine::Ref<Wheel::UIWheelOfFortunePanel> panel;

  WheelWindow() {
    WheelOfFortune::WheelOfFortuneActions::ClearAll();
    engine::Analytics().Clear();
    GameData::Instance();
    // The templates must be registered before Instantiate asks for the window by its key below.
    Shop::Templates::RegisterShopTemplates();
    WheelOfFortune::Builders::RegisterWheelTemplates();
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto* window = engine::Instantiate(WheelOfFortune::Builders::kWindow, canvas->transform());
    // Starts hidden, so that it is Open that brings the window up.
    window->SetActive(false);
    panel = window->GetComponent<Wheel::UIWheelOfFortunePanel>();
  }
  // Tests add handlers that capture their own local variables by reference. These have to go
  // before another test raises the same actions.
  ~WheelWindow() { WheelOfFortune::WheelOfFortuneActions::ClearAll(); }

  WheelOfFortuneController& Controller() { return *WheelOfFortuneController::Instance(); }
  // The frame after opening lets the window's components run once before a test looks at them.
  void Open() {
    panel->Open();
    w.t.Step();
  }
  // Invokes the click handler directly, without asking whether the button is interactable. A press
  // that does nothing was therefore refused by the code behind the button, not by the greyed-out
  // group.
  static void Press(Wheel::UI_ShopItemWheelOfFortune* button) {
    ASSERT_TRUE(button);
    button->shopItemButton->button->onClick.Invoke();
  }
  Wheel::WheelController& WheelView() { return *panel->_wheelController; }
  bool WinShown() { return panel->_winPanel->gameObject()->activeInHierarchy(); }
  bool ButtonsUsable() {
    // The buttons are switched through the CanvasGroup on their common parent, so the ad button's
    // parent answers for the group. A missing group counts as not usable.
    auto* group = panel->_spinAdButton->transform()->parent()->gameObject()->GetComponent<engine::CanvasGroup>();
    return group && group->interactable();
  }
  // The segment a wheel at rest points at, and how far from its middle.
  std::pair<int, float> AtPointer() {
    // Segments are 45 degrees apart with their middles at multiples of 45. A rotation of 1130
    // leaves 50, which rounds to segment 1, 5 degrees past its middle.
    float angle = std::fmod(WheelView().rotation(), 360.0f);
    // fmod keeps the sign, so -10 would stay -10 and give a wrong segment. Adding 360 makes it
    // 350.
    if (angle < 0) angle += 360;
    // 350 / 45 rounds to 8, which the modulo turns back into segment 0.
    const int segment = static_cast<int>(std::lround(angle / 45.0f)) % 8;
    float off = angle - static_cast<float>(segment) * 45.0f;
    // In that case the offset comes out as 350, so a whole turn is taken off to give -10, just
    // before the middle.
    if (off > 180) off -= 360;
    return {segment, off};
  }
  bool Logged(engine::LogLevel level, const std::string& part) {
    for (const auto& line : w.t.log().Lines())
      if (line.level == level && line.text.find(part) != std::string::npos) return true;
    return false;
  }
  std::optional<PlayerData> PlayerFile() {
    return testsupport::ReadSavedFile<PlayerData>(w.t.dataDir() / "userPreferences.dat");
  }
};

TEST_F(WheelWindow, OpeningShowsTheWheelsContentAndTheFreeSpinWhileThePlayerHoldsOne) {
  w.Player()._FreeWheelOfFortuneSpins = 1;
  Open();
  const auto items = Controller().GetSelectedItems();
  ASSERT_EQ(items.size(), 8u);
  for (std::size_t i = 0; i < 8; ++i) {
    const auto& part = *WheelView()._wheelParts[i];
    EXPECT_EQ(part._item, items[i]) << "segment " << i;
    EXPECT_EQ(part._itemIcon->sprite(), items[i]->Icon);
    const bool skin = items[i]->RewardType() == WheelOfFortuneReward::WheelRewardType::Skin;
    // A skin is won once, so its segment shows no amount, while items show theirs as in "x 25".
    EXPECT_EQ(part._itemAmount->text(), skin ? "" : "x " + std::to_string(items[i]->Amount));
  }
  EXPECT_TRUE(panel->_spinFreeButton->gameObject()->activeSelf());
  EXPECT_FALSE(panel->_spinCurrencyButton->gameObject()->activeSelf());
  EXPECT_EQ(panel->_spinFreeButton->formattedText->text->text(), "Free spin (1)");
  EXPECT_EQ(panel->_refreshButton->formattedText->text->text(), "New prizes") << "only the free spin counts the spins";
  EXPECT_FALSE(WinShown());
}

TEST_F(WheelWindow, AFreeSpinTurnsTheWheelOntoTheSegmentWonWhichWaitsInTheFileUntilItIsClaimed) {
  w.Player()._FreeWheelOfFortuneSpins = 1;
  Open();
  std::vector<std::string> order;
  // Both handlers write to one list, so the check at the end covers their order and that each ran
  // once.
  WheelOfFortune::WheelOfFortuneActions::OnSpinStart.Add([&] { order.push_back("start"); });
  WheelOfFortune::WheelOfFortuneActions::OnSpinComplete.Add([&] { order.push_back("complete"); });
  Press(panel->_spinFreeButton.get());
  ASSERT_TRUE(WheelView().IsSpinning());
  // The result is drawn on the press, before the turn. The turn only shows it, so the value read
  // here must hold to the end of the test.
  const int won = Controller().NextSpinResult();
  ASSERT_GE(won, 0);
  const auto wheelFile = testsupport::ReadSavedFile<WheelOfFortuneSaveData>(w.t.dataDir() / "wheelOfFortuneData.dat");
  ASSERT_TRUE(wheelFile);
  EXPECT_EQ(wheelFile->NextSpinResult, won) << "kept before the wheel turns";
  EXPECT_EQ(w.Player()._FreeWheelOfFortuneSpins, 0);
  ASSERT_TRUE(PlayerFile());
  EXPECT_EQ(PlayerFile()->_FreeWheelOfFortuneSpins, 0) << "the spent spin is written with the kept result";
  // That was the last free spin, so the gem button takes its place at once, while the wheel is
  // still turning.
  EXPECT_TRUE(panel->_spinCurrencyButton->gameObject()->activeSelf());
  EXPECT_FALSE(panel->_spinFreeButton->gameObject()->activeSelf());
  EXPECT_FALSE(ButtonsUsable());
  EXPECT_EQ(engine::Analytics().Events(), std::vector<std::string>{"WHEEL_OF_FORTUNE_SPIN: Free"});

  // A press while the wheel turns buys nothing.
  Currencies::CurrencyManager::Instance()->AddCurrency(CurrencyType::HARD, 40);
  Press(panel->_spinCurrencyButton.get());
  Press(panel->_refreshButton.get());
  EXPECT_EQ(w.Balance(CurrencyType::HARD), 50);
  EXPECT_EQ(Controller().NextSpinResult(), won);

  // The wheel slows down and stops with the segment won under the pointer.
  float last = WheelView().rotation();
  bool slowing = true;
  // Larger than any real step, so the first comparison cannot report a speed-up.
  float lastStep = 1e9f;
  // The limit of 720 frames ends the test with a failure instead of a hang if the wheel never
  // stops.
  for (int frame = 0; frame < 120 * 6 && WheelView().IsSpinning(); ++frame) {
    w.t.Step();
    const float step = WheelView().rotation() - last;
    // The first frames are left out while the turn gets going, and 0.01 degrees allow for rounding
    // in the float rotation.
    if (frame > 10 && step > lastStep + 0.01f) slowing = false;
    lastStep = step;
    last = WheelView().rotation();
  }
  EXPECT_FALSE(WheelView().IsSpinning());
  EXPECT_TRUE(slowing) << "an ease-out turn never speeds up";
  const auto [segment, off] = AtPointer();
  EXPECT_EQ(segment, won);
  // Half of a 45 degree segment. The wheel may stop anywhere within the won segment, not just on
  // its middle.
  EXPECT_LE(std::abs(off), 22.5f);
  EXPECT_EQ(order, (std::vector<std::string>{"start", "complete"}));
  EXPECT_TRUE(WinShown());
  const WheelOfFortuneReward* reward = Controller().GetSpinResultItem();
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(panel->_winPanel->_itemIconImage->sprite(), reward->Icon);
  EXPECT_FALSE(ButtonsUsable()) << "the win waits to be claimed";
  // The wheel is at rest now, but an unclaimed win still refuses a new spin, which would overwrite
  // the kept result.
  Press(panel->_spinCurrencyButton.get());
  EXPECT_EQ(w.Balance(CurrencyType::HARD), 50);

  // One call has to do all of it: pay the reward, clear the result in memory and in the file, hide
  // the win and free the buttons.
  panel->_winPanel->ClaimReward();
  EXPECT_EQ(Controller().NextSpinResult(), -1);
  EXPECT_FALSE(WinShown());
  EXPECT_TRUE(ButtonsUsable());
  EXPECT_EQ(testsupport::ReadSavedFile<WheelOfFortuneSaveData>(w.t.dataDir() / "wheelOfFortuneData.dat")->NextSpinResult, -1);
}

// The 40 added gems make 50, and the spin takes 10. The price is already paid when the window
// closes, so the result must survive until it is claimed.
TEST_F(WheelWindow, AWinLeftWhenTheWindowClosedMidSpinIsOfferedWhenItOpensAgain) {
  Currencies::CurrencyManager::Instance()->AddCurrency(CurrencyType::HARD, 40);
  Open();
  Press(panel->_spinCurrencyButton.get());
  EXPECT_EQ(w.Balance(CurrencyType::HARD), 40);
  const int won = Controller().NextSpinResult();
  bool completed = false;
  WheelOfFortune::WheelOfFortuneActions::OnSpinComplete.Add([&] { completed = true; });
  panel->Close();
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_TRUE(completed) << "a hidden wheel ends its spin at once";
  EXPECT_FALSE(WheelView().IsSpinning());

  Open();
  EXPECT_TRUE(WinShown());
  EXPECT_EQ(Controller().NextSpinResult(), won);
  // The wheel was not turned again. Ending the spin early put it where the full turn would have
  // stopped.
  EXPECT_EQ(AtPointer().first, won);
  EXPECT_FALSE(ButtonsUsable());
}

TEST_F(WheelWindow, ASpinForGemsNeedsTheGemsAndASpinForAnAdTheWatchedAd) {
  Open();
  // Takes one of the player's 10 gems, which leaves the balance one short of the price.
  Currencies::CurrencyManager::Instance()->BuyForCurrency(CurrencyType::HARD, 1, true);
  panel->Open();
  Press(panel->_spinCurrencyButton.get());
  EXPECT_FALSE(WheelView().IsSpinning()) << "9 gems do not pay a spin of 10";
  EXPECT_EQ(w.Balance(CurrencyType::HARD), 9);

  // The ad is made ready before the window opens again, so that the panel finds it when it sets up
  // its buttons.
  w.AdReady();
  panel->Open();
  Press(panel->_spinAdButton.get());
  EXPECT_FALSE(WheelView().IsSpinning()) << "the spin waits for the ad";
  w.WatchAd();
  EXPECT_TRUE(WheelView().IsSpinning());
  // A single event also shows that the refused spin for gems was not reported.
  EXPECT_EQ(engine::Analytics().Events(), std::vector<std::string>{"WHEEL_OF_FORTUNE_SPIN: Ad"});
}

TEST_F(WheelWindow, TheTurnAddsWholeTurnsThenStopsWithinTheWonSegmentAfterATimeSetByTheTurns) {
  // Shipped: 3 to 5 extra turns (6 excluded), 3 to 5 seconds.
  const auto& data = *Controller().Data();
  // The turn and time sums below are built on 3 and 6. If the shipped settings change, this fails
  // first and points to the cause.
  ASSERT_EQ(data.MinNoSpins, 3);
  ASSERT_EQ(data.MaxNoSpins, 6);
  Open();
  std::set<int> turnsSeen;
  for (int spin = 0; spin < 24; ++spin) {
    // 24 spins go over each of the 8 segments three times, and also give 3, 4 and 5 turns enough
    // chances to appear.
    const int to = spin % 8;
    const float before = std::fmod(WheelView().rotation(), 360.0f);
    WheelView().Spin(to);
    const float angle = WheelView().lastSpinAngle();
    // Takes away the way back to 0 and on to the segment, which leaves whole turns plus the offset
    // within it. Adding 22.5 keeps a negative offset from rounding a turn down. From 90 to segment
    // 2 with an angle of 1810: 1810 - 270 - 90 + 22.5 = 1472.5, and that makes 4 turns.
    const int turns = static_cast<int>(std::floor((angle - (360.0f - before) - to * 45.0f + 22.5f) / 360.0f));
    turnsSeen.insert(turns);
    // The share runs over 3 to 6, though 6 is never drawn. 3, 4 and 5 turns give 0, 1/3 and 2/3,
    // so with 3 to 5 seconds the longest turn takes about 4.33.
    const float t = static_cast<float>(turns - 3) / 3.0f;
    EXPECT_NEAR(WheelView().lastSpinDuration(), data.MinSpinTime + (data.MaxSpinTime - data.MinSpinTime) * t, 1e-4f);
    // A second call during the turn only logs an error and leaves the running turn to finish.
    WheelView().Spin(to);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "]Already spinning."));
    // Runs a little past the longest possible time, so the wheel is at rest before its position is
    // read.
    w.t.RunFor(data.MaxSpinTime + 0.1);
    EXPECT_EQ(AtPointer().first, to);
    EXPECT_LE(std::abs(AtPointer().second), 22.5f);
  }
  EXPECT_EQ(turnsSeen, (std::set<int>{3, 4, 5}));
}

TEST_F(WheelWindow, AWrongNumberOfRewardsIsRefusedAndAWonSkinRedrawsItsSegmentAfterTheClaim) {
  Open();
  std::vector<const WheelOfFortuneReward*> before;
  for (auto& part : WheelView()._wheelParts) before.push_back(part->_item);
  // A copy, so removing the last reward leaves the controller's own list alone.
  auto seven = Controller().GetSelectedItems();
  seven.pop_back();
  WheelView().SetWheelItems(seven);
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "]Did not put 8 items into the wheel"));
  // A refused list must not be applied in part, so each of the eight segments still holds its old
  // reward.
  for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(WheelView()._wheelParts[i]->_item, before[i]);

  // The shipped wheel always opens with the skin the player lacks on its first segment.
  ASSERT_EQ(before[0]->RewardType(), WheelOfFortuneReward::WheelRewardType::Skin);
  // Stands in for a spin that landed on the skin. Opening with a waiting result shows the win
  // straight away.
  w.Prefs().wheelOfFortuneSaveData()->NextSpinResult = 0;
  panel->Open();
  ASSERT_TRUE(WinShown());
  panel->_winPanel->ClaimReward();
  EXPECT_NE(WheelView()._wheelParts[0]->_item, before[0]) << "the won skin's segment shows its new reward";
  EXPECT_EQ(WheelView()._wheelParts[0]->_itemIcon->sprite(), WheelView()._wheelParts[0]->_item->Icon);
  EXPECT_EQ(WheelView()._wheelParts[0]->_item->rarity, WheelOfFortuneReward::WheelRewardRarity::Rare);
  for (std::size_t i = 1; i < 8; ++i) EXPECT_EQ(WheelView()._wheelParts[i]->_item, before[i]);
  // The panel has taken up the new reward and cleared the flag, so later openings do not redraw
  // for it again.
  EXPECT_FALSE(Controller().needRefresh);
}

TEST_F(WheelWindow, TheChancesPanelListsEverySegmentWithItsShareOfTheWeights) {
  // At most two decimals are shown and trailing zeros are dropped, so 1/3 gives 33.33% and 0.125
  // gives 12.5%. The decimal sign follows the device's culture, a comma for pl-PL.
  struct Case {
    float chance;
    const char* culture;
    const char* text;
  } cases[] = {{0.25f, "en-US", "25%"}, {0.5f, "en-US", "50%"}, {1.0f / 3.0f, "en-US", "33.33%"},
               {1.0f / 3.0f, "pl-PL", "33,33%"}, {0.125f, "en-US", "12.5%"}, {0.0f, "en-US", "0%"}};
  for (const auto& c : cases) {
    w.t->settings.Set("device.culture", std::string(c.culture));
    EXPECT_EQ(Wheel::UiWheelOfFortuneInfoElement::PercentText(c.chance), c.text);
  }
  // The last case has left en-US in place already, but the window's texts below should not depend
  // on the order of the cases.
  w.t->settings.Set("device.culture", std::string("en-US"));

  Open();
  panel->OpenInfoPanel();
  w.t.Step();
  ASSERT_TRUE(panel->_infoPanel->gameObject()->activeInHierarchy());
  EXPECT_FALSE(panel->_spinAdButton->gameObject()->activeInHierarchy()) << "the chances take the buttons' place";
  const auto items = Controller().GetSelectedItems();
  float total = 0;
  // A segment's chance is its weight divided by the sum over all eight. A reward standing on two
  // segments is counted and listed for each of them.
  for (auto* r : items) total += r->Weight();
  ASSERT_EQ(panel->_infoPanel->_infoElements.size(), 8u);
  int rare = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    auto& element = *panel->_infoPanel->_infoElements[i];
    EXPECT_EQ(element._percentText->text(), Wheel::UiWheelOfFortuneInfoElement::PercentText(items[i]->Weight() / total));
    // The element's parent tells which of the lists it was put into, and that must agree with the
    // reward's rarity.
    const bool inRare = element.transform()->parent() == panel->_infoPanel->_rareLayout.get();
    EXPECT_EQ(inRare, items[i]->rarity == WheelOfFortuneReward::WheelRewardRarity::Rare);
    rare += inRare;
    // Not each element has an amount text, so it is only checked where there is one.
    if (element._amountText) {
      EXPECT_EQ(element._amountText->text(), "x" + std::to_string(items[i]->Amount));
    }
  }
  // The two rare ones are segments 0 and 4, one at the start of each half.
  EXPECT_EQ(rare, 2);
  // Opened again, it lists the segments once, not twice.
  panel->CloseInfoPanel();
  panel->OpenInfoPanel();
  w.t.Step();
  EXPECT_EQ(panel->_infoPanel->_infoElements.size(), 8u);
  EXPECT_FALSE(panel->_spinAdButton->gameObject()->activeInHierarchy());
  // Closing the info panel itself, not through the window's CloseInfoPanel, must bring the spin
  // buttons back too.
  panel->_infoPanel->Close();
  EXPECT_TRUE(panel->_spinAdButton->gameObject()->activeInHierarchy());
}

}  // namespace
