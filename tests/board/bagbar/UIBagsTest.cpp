/*
 * Drives a bar of three bag slots through taps, cooldowns, quest upgrades and selection, over
 * small content written for the purpose. Each test lays tiles, fills the bar from a list of bags
 * and then taps or re-reads it frame by frame. State lives in two places that the checks compare:
 * the saved slot records and the views on screen, which ConfigureBags brings up to date from the
 * records. Energy is a plain counter, and listeners count the events the bar raises.
 */
#include "board/bagbar/UIBags.h"

#include <gtest/gtest.h>

#include <cmath>

#include "board/bagbar/BagBarLinks.h"
#include "board/generator/ItemGenerator.h"
#include "core/database/EnumNames.h"
#include "core/database/GameData.h"
#include "core/database/TutorialType.h"
#include "core/save/records/TutorialSaveData.h"
#include "core/time/DateTimeHelper.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/board/support/BoardFixture.h"

namespace boardtest {
namespace {

using dbtest::json;

class UIBagsTest : public BoardFixture {
 protected:
  UIBags* bar = nullptr;
  int energy = 10;
  int noEnergy = 0;
  int clicked = 0;
  int unclicked = 0;
  int drops = 0;
  std::vector<double> dropTimes;
  std::vector<std::string> texts;
  std::vector<const Item*> initial;

  // The content is written and loaded first, then the links to energy and starting bags are set,
  // and only then is the bar built. The bar itself is left unfilled, so that a test can choose its
  // own bags through Fill.
  void SetUp() override {
    BoardFixture::SetUp();
    content.Write("levels.json", {{"kind", "BagLevelContainer"}, {"ID", "Levels"}, {"Items", {{{"ID", "lvl1"}, {"_Level", 1}}}}});
    // The base for every test bag: two charges, a sixty-second cooldown and one category that is
    // certain to be picked, so drops and charges can be counted exactly.
    json bag = {{"_Type", "BAG"},
                {"_BagLevel", "lvl1"},
                {"_BagCapacity", 2},
                {"_BagCooldownTime", {{"Hours", 0}, {"Minutes", 1}, {"Seconds", 0}}},
                {"_BasicItemCategoryToDrop", "plants"},
                {"_BasicItemCategoryToDropChance", 100},
                {"_RareItemCategoryToDropChance", 0}};
    // Each bag is a copy of the base and then overrides what differs. Only gen names a bag to
    // merge into; gen2, other and broken are ends of their chains. gen2 holds four charges instead
    // of two, which makes an upgrade visible in the capacity.
    json gen = bag, gen2 = bag, other = bag, broken = bag;
    gen.update({{"ID", "gen"}, {"_MergeItem", "gen2"}});
    gen2.update({{"ID", "gen2"}, {"_BagCapacity", 4}});
    other.update({{"ID", "other"}});
    broken.update({{"ID", "broken"}, {"_BasicItemCategoryToDrop", "empty"}});
    content.Write("items.json", {{"kind", "ItemContainer"},
                                 {"ID", "Items"},
                                 {"Items",
                                  {{{"ID", "seed1"}, {"_ItemCategory", "plants"}},
                                   {{"ID", "nothing"}, {"_ItemCategory", "empty"}}, gen, gen2, other, broken}}});
    json plants = {{"ID", "plants"},
                   {"_ItemInCategories", json::array({{{"_Item", "seed1"}, {"_DropByBagLevel", json::array({{{"_BagLevel", "lvl1"}, {"_DropChance", 100}}})}}})}};
    // The only item here has a drop chance of 0 at the bags' level, so a bag drawing from this
    // category finds nothing to give.
    json empty = {{"ID", "empty"},
                  {"_ItemInCategories", json::array({{{"_Item", "nothing"}, {"_DropByBagLevel", json::array({{{"_BagLevel", "lvl1"}, {"_DropChance", 0}}})}}})}};
    content.Write("chains.json", {{"kind", "ItemCategoryContainer"}, {"ID", "Chains"}, {"Items", json::array({plants, empty})}});
    content.Write("DatabaseReferences.json", {{"kind", "DatabaseReferences"},
                                              {"ID", "DatabaseReferences"},
                                              {"_ItemContainer", "Items"},
                                              {"_ItemCategoryContainer", "Chains"}});
    // The saved slots name their bags by id, looked up in the loaded content.
    UseOwnContent();
    // Each template notes its name when it is built, so `texts` lists the floating messages in the
    // order they were shown.
    for (const char* name : {"OutOfCharges", "BoardIsFull"})
      t->templates.Register(name, [this, name](engine::Transform* parent) {
        texts.emplace_back(name);
        return engine::GameObject::Create(name, parent);
      });

    // The links read the fixture's fields at the time of the call, so a test can change `energy`
    // or `initial` after SetUp and the bar sees the new value.
    auto& links = BagBarLinks::Current();
    links.energyBalance = [this] { return energy; };
    links.consumeEnergy = [this](int amount) { energy -= amount; };
    links.initialBags = [this] { return initial; };
    ItemGenerator::Instance()->_DataContainer = tuning;

    auto* barObject = engine::GameObject::Create("Bar", board->transform());
    barObject->AddComponent<engine::RectTransform>();
    bar = barObject->AddComponent<UIBags>();
    // Slot 1 is the middle one. Every view points back to the bar, and the bar lists the views in
    // index order, which is the order Bag and Slot use.
    for (int i = 0; i < 3; ++i) {
      auto* slot = engine::GameObject::Create("Slot", barObject->transform());
      slot->AddComponent<engine::RectTransform>();
      auto* icon = engine::GameObject::Create("Icon", slot->transform());
      icon->AddComponent<engine::RectTransform>();
      auto* view = slot->AddComponent<UIBag>();
      view->_DataContainer = tuning;
      view->_BagIconImage = icon->AddComponent<engine::Image>();
      view->_BagIconCanvasGroup = icon->AddComponent<engine::CanvasGroup>();
      view->_MovingTextOutOfChargesTemplate = "OutOfCharges";
      view->_MovingBoardIsFullTemplate = "BoardIsFull";
      view->_UI_ItemBags = bar;
      bar->UIItemBags.emplace_back(view);
    }
    GameAction::OnNoEnergy.Add([this] { ++noEnergy; });
    GameAction::GeneratorClicked.Add([this](UIBag*) { ++clicked; });
    GameAction::GeneratorUnclicked.Add([this] { ++unclicked; });
    GameAction::GenerateItemFromBag.Add([this](const Item*, UIBag*) {
      ++drops;
      dropTimes.push_back(engine::Time::time());
    });
    // With the flag down and no saved slots, the next SetupItemBagsSave treats the bar as a new
    // world's.
    Player()._IsUIBagsConfigured = false;
    Player()._UIBagSaved = nullptr;
  }

  PlayerData& Player() { return *UserPreferences::Instance()->playerData(); }
  // The saved record of slot `i`, where Bag gives its view. There are no records until Fill has
  // run, so it must not be called before.
  std::shared_ptr<PlayerData::UIItemBagSlot> Slot(int i) { return Player()._UIBagSaved->_UIItemBagSlots[i]; }
  UIBag* Bag(int i) { return bar->GetBag(i); }
  // Fills the bar with `bags` and lets the first frame run.
  void Fill(std::vector<const Item*> bags) {
    initial = std::move(bags);
    bar->SetupItemBagsSave();
    t.Step();
  }
  // One tap on slot `i`, run through its queue.
  void Tap(int i) {
    // The ten frames add up to 0.2 seconds, longer than the tenth of a second kept between queued
    // taps, so one Tap does not hold back the next.
    Bag(i)->TriggerBagClickedEvent();
    for (int f = 0; f < 10; ++f) t.Step(0.02f);
  }
};

// The first bag goes to slot 1 and the second to slot 0, leaving slot 2 empty. Both are placed,
// but only gen is reported as collected.
TEST_F(UIBagsTest, ANewWorldFillsTheMiddleSlotFirstAndRecordsOnlyTheFirstBag) {
  Tiles(1, 1);
  Fill({I("gen"), I("other")});
  EXPECT_TRUE(Player()._IsUIBagsConfigured);
  ASSERT_EQ(Player()._UIBagSaved->_UIItemBagSlots.size(), 3u);
  EXPECT_EQ(Slot(1)->BagItem(), I("gen"));
  EXPECT_EQ(Slot(0)->BagItem(), I("other"));
  EXPECT_TRUE(Slot(2)->_IsEmpty);
  EXPECT_EQ(Slot(1)->Capacity, 2);
  EXPECT_EQ(Slot(1)->_CooldownStartTime, "");
  EXPECT_EQ(collected, std::vector<const Item*>{I("gen")});
  EXPECT_EQ(Bag(1)->BagItem(), I("gen"));
  EXPECT_TRUE(Bag(2)->IsSlotEmpty());

  // A bar already filled is only re-read.
  initial = {I("other")};
  // The list now names another bag, yet slot 1 must keep gen, because the bar is already marked as
  // configured.
  bar->SetupItemBagsSave();
  EXPECT_EQ(Slot(1)->BagItem(), I("gen"));
}

// Both taps raise GeneratorClicked, but only the second costs anything: energy goes from 10 to 9
// and the charges from 2 to 1.
TEST_F(UIBagsTest, TheFirstTapSelectsOnlyAndLaterTapsPayForADrop) {
  Tiles(2, 1);
  Fill({I("gen")});
  Tap(1);
  EXPECT_TRUE(Bag(1)->IsSelected());
  EXPECT_EQ(bar->SelectedBag(), Bag(1));
  EXPECT_EQ(clicked, 1);
  EXPECT_EQ(energy, 10);
  EXPECT_EQ(drops, 0);
  Tap(1);
  EXPECT_EQ(energy, 9);
  EXPECT_EQ(drops, 1);
  EXPECT_EQ(clicked, 2);
  EXPECT_EQ(Bag(1)->_BagCapacity, 1);
}

TEST_F(UIBagsTest, ATapIsTurnedAwayByCooldownThenEnergyThenAFullGrid) {
  Tiles(1, 1, WorldGridTileState::ITEM);  // the grid is full
  Fill({I("gen")});
  Tap(1);  // select
  struct Case {
    const char* name;
    bool cooldown;
    int energy;
    const char* text;
    int noEnergy;
  };
  // Each case leaves the later obstacles standing to prove the order. The first has a cooldown, no
  // energy and a full grid, yet shows only the cooldown's message; the second raises the no-energy
  // event without any text. No case may spend energy or a charge.
  for (Case c : {Case{"cooldown before no energy", true, 0, "OutOfCharges", 0},
                 Case{"no energy before a full grid", false, 0, nullptr, 1},
                 Case{"full grid", false, 5, "BoardIsFull", 0}}) {
    texts.clear();
    noEnergy = 0;
    energy = c.energy;
    // The record and the view are both set by hand, since ConfigureBags would work the counter out
    // again from the saved start time.
    Slot(1)->_IsOnCooldown = c.cooldown;
    Bag(1)->_CooldownCounter = c.cooldown ? 30.0f : 0.0f;
    Tap(1);
    EXPECT_EQ(texts, c.text ? std::vector<std::string>{c.text} : std::vector<std::string>{}) << c.name;
    EXPECT_EQ(noEnergy, c.noEnergy) << c.name;
    EXPECT_EQ(energy, c.energy) << c.name;
    EXPECT_EQ(drops, 0) << c.name;
    EXPECT_EQ(Bag(1)->_BagCapacity, 2) << c.name;
  }
}

TEST_F(UIBagsTest, ABagWithNothingToDropSpendsNothing) {
  Tiles(1, 1);
  Fill({I("broken")});
  // The first tap only selects; the second is the one that tries to drop and logs the error.
  Tap(1);
  Tap(1);
  EXPECT_EQ(energy, 10);
  EXPECT_EQ(drops, 0);
  EXPECT_EQ(Bag(1)->_BagCapacity, 2);
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Error, "The bag broken has nothing to drop"));
}

TEST_F(UIBagsTest, QueuedTapsRunOneAtATimeAtLeastATenthOfASecondApart) {
  Tiles(3, 3);
  Fill({I("gen2")});
  Tap(1);  // select
  // No frame runs between these taps, so they pile up in the queue. gen2 has four charges and the
  // grid nine tiles, so neither cuts the drops short.
  for (int i = 0; i < 4; ++i) Bag(1)->TriggerBagClickedEvent();
  for (int f = 0; f < 60; ++f) t.Step(0.01f);
  ASSERT_EQ(dropTimes.size(), 4u);
  // Sixty frames of 0.01 seconds leave room for four drops a tenth apart. The small allowance
  // absorbs rounding in the summed frame times.
  for (std::size_t i = 1; i < dropTimes.size(); ++i) EXPECT_GE(dropTimes[i] - dropTimes[i - 1], 0.1 - 1e-4) << i;

  // The queue is bounded: a flood of taps is cut at its limit.
  for (std::size_t i = 0; i < UIBag::kMaxQueuedTaps + 10; ++i) Bag(1)->TriggerBagClickedEvent();
  EXPECT_EQ(Bag(1)->queue.size(), UIBag::kMaxQueuedTaps);
}

// A fast tapper's queued taps end where the slot is switched off (a tutorial's step is over):
// no more drops and no more energy than the taps it took while it was on.
TEST_F(UIBagsTest, QueuedTapsAreDroppedOnceTheSlotIsSwitchedOff) {
  Tiles(4, 4);
  Fill({I("gen2")});
  auto* button = Bag(1)->gameObject()->AddComponent<engine::Button>();
  Bag(1)->_button = button;
  Tap(1);  // select
  for (std::size_t i = 0; i < UIBag::kMaxQueuedTaps; ++i) Bag(1)->TriggerBagClickedEvent();
  while (drops < 2) t.Step(0.01f);
  button->SetInteractable(false);
  // Three more seconds would be ample for the waiting taps to run, so a count still at 2 and
  // energy at 10 - 2 = 8 show that they were thrown away.
  for (int f = 0; f < 300; ++f) t.Step(0.01f);
  EXPECT_EQ(drops, 2);
  EXPECT_EQ(energy, 8);
  EXPECT_TRUE(Bag(1)->queue.empty());

  // Switched on again, the slot takes new taps as before.
  button->SetInteractable(true);
  Tap(1);
  EXPECT_EQ(drops, 3);
  EXPECT_EQ(energy, 7);
}

TEST_F(UIBagsTest, TheLastChargeStartsTheCooldownWhichRunsOutOrIsSpedUp) {
  Tiles(4, 2);
  Fill({I("gen")});
  Tap(1);
  // Before the cooldown tutorial a bag never runs dry.
  for (int i = 0; i < 3; ++i) Tap(1);
  EXPECT_EQ(drops, 3);
  EXPECT_FALSE(Slot(1)->_IsOnCooldown);
  EXPECT_EQ(Bag(1)->_BagCapacity, 1);

  UserPreferences::Instance()->tutorialSaveData()->CompleteTutorial(EnumName(tuning->tutorialTypeToEnableCooldownTutorial()));
  // The re-read refills the bag to two charges. Of the next three taps two drop, making 3 + 2 = 5,
  // and the third finds the bag on cooldown.
  bar->ConfigureBags();
  Tap(1);
  Tap(1);
  Tap(1);
  EXPECT_EQ(drops, 5);
  EXPECT_TRUE(Slot(1)->_IsOnCooldown);
  EXPECT_NE(Slot(1)->_CooldownStartTime, "");
  // The cooldown is sixty seconds and only a few short frames have passed since the last charge,
  // so a little under sixty must remain.
  EXPECT_GT(Bag(1)->CooldownCounter(), 59.0f);
  EXPECT_LT(Bag(1)->CooldownCounter(), 60.0f);
  EXPECT_NEAR(Bag(1)->GetCooldownTimeRatio(), Bag(1)->CooldownCounter() / 60.0f, 1e-5);

  // Speeding up ends the cooldown and gives back both charges at once, so the next tap drops
  // again.
  Bag(1)->SpeedupCooldown();
  EXPECT_FALSE(Slot(1)->_IsOnCooldown);
  EXPECT_EQ(Bag(1)->_BagCapacity, 2);
  Tap(1);
  EXPECT_EQ(drops, 6);

  // A bag with no cooldown set has nothing left to run.
  Bag(1)->_BagItem = I("seed1");
  EXPECT_EQ(Bag(1)->GetCooldownTimeRatio(), 0.0f);
}

TEST_F(UIBagsTest, EveryReReadRefillsChargesAndRecomputesTheCooldown) {
  Tiles(3, 1);
  Fill({I("gen"), I("other")});
  Bag(1)->_BagCapacity = 1;
  const engine::DateTime now = engine::DateTime::UtcNow();
  // The cooldown lasts 60 seconds: a start 50 seconds ago leaves about 10, while the one 70
  // seconds ago further down has run out and must clear both the record and the view.
  Slot(0)->_IsOnCooldown = true;
  Slot(0)->_CooldownStartTime = DateTimeHelper::DateTimeToText(now.AddSeconds(-50));
  bar->ConfigureBags();
  EXPECT_EQ(Bag(1)->_BagCapacity, 2);
  EXPECT_NEAR(Bag(0)->CooldownCounter(), 10.0f, 1.0f);
  EXPECT_TRUE(Slot(0)->_IsOnCooldown);

  Slot(0)->_CooldownStartTime = DateTimeHelper::DateTimeToText(now.AddSeconds(-70));
  bar->ConfigureBags();
  EXPECT_FALSE(Slot(0)->_IsOnCooldown);
  EXPECT_FALSE(Bag(0)->IsOnCooldown());
}

TEST_F(UIBagsTest, AStartAheadOfTheClockWaitsAtMostTheWholeCooldownFromNow) {
  Tiles(3, 1);
  Fill({I("gen"), I("other")});
  const engine::DateTime now = engine::DateTime::UtcNow();
  // Saved while a time source ran ahead: by half a minute, by 64 years, at the end of time.
  const std::string starts[] = {DateTimeHelper::DateTimeToText(now.AddSeconds(30)),
                                DateTimeHelper::DateTimeToText(now.AddYears(64)),
                                DateTimeHelper::DateTimeToText(engine::DateTime::MaxValue())};
  for (const std::string& start : starts) {
    SCOPED_TRACE(start);
    Slot(0)->_IsOnCooldown = true;
    Slot(0)->_CooldownStartTime = start;
    bar->ConfigureBags();
    EXPECT_TRUE(Bag(0)->IsOnCooldown());
    // Counting from a start 30 seconds ahead would leave 90 seconds; the wait is held to 60, and
    // so it is for the far later starts.
    EXPECT_NEAR(Bag(0)->CooldownCounter(), 60.0f, 1.0f);
    EXPECT_LE(std::abs((DateTimeHelper::DateTimeParse(Slot(0)->_CooldownStartTime) - now).TotalSeconds()), 1.0)
        << "the saved start follows, so the next read counts on from it";
  }
}

TEST_F(UIBagsTest, QuestBagsUpgradeTheirSlotFillAnEmptyOneOrFail) {
  Fill({I("gen")});
  Slot(1)->_IsOnCooldown = true;
  // gen matches the bag in slot 1 and merges into gen2, so that slot is upgraded in place, its
  // capacity grows from 2 to 4 and its cooldown ends.
  auto [merged, mergedView, mergedFilled] = bar->OnShouldUpgradeItemBag(I("gen"));
  EXPECT_EQ(merged, UIBagUpgradeResult::MERGED);
  EXPECT_EQ(mergedView, Bag(1));
  EXPECT_FALSE(mergedFilled);
  EXPECT_EQ(Slot(1)->BagItem(), I("gen2"));
  EXPECT_EQ(Slot(1)->Capacity, 4);
  EXPECT_FALSE(Slot(1)->_IsOnCooldown);

  auto [filled, filledView, wentEmpty] = bar->OnShouldUpgradeItemBag(I("other"));
  EXPECT_EQ(filled, UIBagUpgradeResult::FILLED_EMPTY);
  EXPECT_EQ(filledView, Bag(0));
  EXPECT_TRUE(wentEmpty);
  // Takes slot 2, the last free one. Slot 1 now holds gen2, so the next gen finds neither a match
  // nor room and fails with no view.
  bar->OnShouldUpgradeItemBag(I("broken"));
  auto [failed, failedView, failedFilled] = bar->OnShouldUpgradeItemBag(I("gen"));
  EXPECT_EQ(failed, UIBagUpgradeResult::FAIL);
  EXPECT_EQ(failedView, nullptr);
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Error, "Bag empty slot not found!"));

  // The checks above read the saved record; the view is refreshed before its own bag and charges
  // are compared with it.
  Bag(1)->Refresh(true);
  EXPECT_EQ(Bag(1)->BagItem(), I("gen2"));
  EXPECT_EQ(Bag(1)->_BagCapacity, 4);
}

// A bag at the end of its chain cannot upgrade its slot: it must not empty it of its bag, but
// take a free slot like any other bag, or fail when there is none.
TEST_F(UIBagsTest, AQuestBagWithNoNextBagTakesAFreeSlotInsteadOfEmptyingItsOwn) {
  Fill({I("gen2")});
  auto [kind, view, wentEmpty] = bar->OnShouldUpgradeItemBag(I("gen2"));
  EXPECT_EQ(kind, UIBagUpgradeResult::FILLED_EMPTY);
  EXPECT_EQ(view, Bag(0));
  EXPECT_TRUE(wentEmpty);
  for (int i : {0, 1}) {
    EXPECT_FALSE(Slot(i)->_IsEmpty);
    EXPECT_EQ(Slot(i)->BagItem(), I("gen2")) << "slot " << i;
    EXPECT_EQ(Slot(i)->Capacity, 4);
  }
  // Fills the last free slot, so the same bag offered once more must fail and leave all three
  // slots as they are.
  bar->OnShouldUpgradeItemBag(I("gen2"));
  auto [failed, failedView, failedFilled] = bar->OnShouldUpgradeItemBag(I("gen2"));
  EXPECT_EQ(failed, UIBagUpgradeResult::FAIL);
  EXPECT_EQ(failedView, nullptr);
  EXPECT_TRUE(t.log().Contains(engine::LogLevel::Error, "Bag empty slot not found!"));
  for (int i : {0, 1, 2}) EXPECT_EQ(Slot(i)->BagItem(), I("gen2")) << "slot " << i;
}

TEST_F(UIBagsTest, SelectionMovesBetweenBagsAndAResetRaisesUnclickedOnce) {
  Tiles(1, 1);
  Fill({I("gen"), I("other")});
  Tap(1);
  Tap(0);
  EXPECT_TRUE(Bag(0)->IsSelected());
  EXPECT_FALSE(Bag(1)->IsSelected());
  bar->ResetSelectedUIItemBag();
  bar->ResetSelectedUIItemBag();
  // One event in total: moving the selection from slot 1 to slot 0 raises none, and neither does
  // resetting when nothing is selected.
  EXPECT_EQ(unclicked, 1);
  EXPECT_EQ(bar->SelectedBag(), nullptr);
}

}  // namespace
}  // namespace boardtest
