// The out-of-energy popup and its refills, and the starter pack's manager, popup and HUD button.
#include <gtest/gtest.h>

#include "core/database/GameData.h"
#include "core/database/content/Quest.h"
#include "core/save/records/QuestProgress.h"
#include "core/save/records/ShopSaveData.h"
#include "core/time/DateTimeHelper.h"
#include "core/time/TimeManager.h"
#include "engine/core/Templates.h"
#include "engine/sdk/Analytics.h"
#include "progression/quests/QuestManager.h"
#include "shop/builders/OfferTemplates.h"
#include "shop/offers/NoEnergy.h"
#include "shop/offers/StarterPackManager.h"
#include "shop/offers/StarterPackRecord.h"
#include "shop/offers/UIStarterPack.h"
#include "shop/offers/UIStarterPackButton.h"
#include "tests/shop/ShopTestSupport.h"
#include "tests/support/SavedFiles.h"

namespace {

using shoptest::ShopWorld;

PlayerData SavedPlayer(ShopWorld& w) {
  return testsupport::ReadSavedFile<PlayerData>(w.t->app.persistentDataPath + "/userPreferences.dat").value_or(PlayerData{});
}

std::vector<std::string> EventsStartingWith(const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& e : engine::Analytics().Events())
    if (e.rfind(prefix, 0) == 0) out.push_back(e);
  return out;
}

// ---------------------------------------------------------------- out of energy
TEST(NoEnergyTiers, TheLastRowTheRefillsBoughtReachIsOfferedInTheListsOwnOrder) {
  ShopItem x, y, z;
  const std::vector<NoEnergyHardCurrencyRefill> rows = {{0, &x}, {2, &y}, {5, &z}};
  const std::pair<int, const ShopItem*> cases[] = {{0, &x}, {1, &x}, {2, &y}, {4, &y}, {5, &z}, {40, &z}};
  for (auto [bought, item] : cases) EXPECT_EQ(NoEnergy::GetHardCurrencyItem(rows, bought), item) << bought;
  // Unsorted: a later row with a smaller threshold wins over an earlier one.
  EXPECT_EQ(NoEnergy::GetHardCurrencyItem({{5, &z}, {0, &x}}, 7), &x);
  EXPECT_EQ(NoEnergy::GetHardCurrencyItem({{1, &y}}, 0), nullptr) << "no row from 0";
}

struct OutOfEnergy : ::testing::Test {
  ShopWorld w;
  OutOfEnergy() {
    GameData::Instance();
    Shop::Builders::RegisterOfferTemplates();
    engine::Analytics().Clear();
  }
  NoEnergy* Open() {
    auto* popup = engine::Instantiate("NoEnergy", nullptr)->GetComponent<NoEnergy>();
    w.t.Step();
    return popup;
  }
};

TEST_F(OutOfEnergy, ThePopupOffersTheTiersRefillAndTheAdCountsItselfAndReportsTheQuest) {
  Quest sprouts;
  sprouts.Name = "Sprouts and a bun";
  auto* quests = Quests::QuestManager::Instance();
  quests->_PrioritizedWhimQuest = std::make_shared<WhimQuestProgress>();
  quests->_PrioritizedWhimQuest->_Quest = &sprouts;
  w.Player()._boughtEnergyForHardCurrencyCount = 3;

  NoEnergy* popup = Open();
  EXPECT_EQ(popup->firstBuyShopItem->shopItem->ID, "shop-energy-2") << "3 refills bought: the second tier";
  EXPECT_EQ(popup->secondBuyShopItem->shopItem->ID, "shop-energy-ad");
  EXPECT_EQ(popup->firstBuyShopItem->amountTextMesh->text->text(), "+100");
  EXPECT_EQ(EventsStartingWith("ENERGY_DEPLETED"), std::vector<std::string>{"ENERGY_DEPLETED: Sprouts and a bun"});
  EXPECT_EQ(w.Player()._energyPanelShownCount, 1);
  EXPECT_EQ(SavedPlayer(w)._energyPanelShownCount, 1) << "written when it opens";
}

TEST_F(OutOfEnergy, WithoutAQuestOrATierRowThePopupStillOpensReportsAndCounts) {
  w.Player()._boughtEnergyForHardCurrencyCount = -1;  // below every row, as a table without a row from 0
  NoEnergy* popup = Open();
  EXPECT_FALSE(popup->firstBuyShopItem->gameObject()->activeSelf()) << "no refill to offer, no card";
  EXPECT_TRUE(popup->secondBuyShopItem->gameObject()->activeSelf());
  EXPECT_TRUE(w.t.log().Contains(engine::LogLevel::Warning, "No hard-currency refill row applies"));
  EXPECT_EQ(EventsStartingWith("ENERGY_DEPLETED"), std::vector<std::string>{"ENERGY_DEPLETED: "});
  EXPECT_EQ(SavedPlayer(w)._energyPanelShownCount, 1);
}

TEST_F(OutOfEnergy, AGemRefillPaysCountsAtOnceAndClosesThePopup) {
  NoEnergy* popup = Open();
  w.Player()._energyMax = 100;
  popup->firstBuyShopItem->OnButtonPressed();  // shop-energy-1: 10 gems for 100 energy
  EXPECT_EQ(w.Balance(CurrencyType::HARD), 0);
  EXPECT_EQ(w.Balance(CurrencyType::ENERGY), 20 + 100);
  EXPECT_EQ(SavedPlayer(w)._boughtEnergyForHardCurrencyCount, 1) << "counted in the file at once";
  EXPECT_EQ(EventsStartingWith("ENERGY_REFILLED"), std::vector<std::string>{"ENERGY_REFILLED_HARD_CURRENCY"});
  w.t.RunFor(0.5);
  EXPECT_TRUE(engine::FindObjectsOfType<NoEnergy>().empty());
  // With no gems left the refill cannot be bought: nothing is spent or granted.
  popup = Open();
  popup->firstBuyShopItem->OnButtonPressed();
  EXPECT_EQ(w.Balance(CurrencyType::ENERGY), 120);
  EXPECT_EQ(w.Player()._boughtEnergyForHardCurrencyCount, 1);
}

TEST_F(OutOfEnergy, AnAdRefillRunsItsListOnceForItsOwnPurchaseOnlyAndIsNotCounted) {
  auto item = shoptest::Rewarded("ad-refill");
  auto* card = engine::GameObject::Create("Card")->AddComponent<UI_ShopItemNoEnergy>();
  card->shopItem = item.get();
  int runs = 0;
  card->onBuy.Add([&] { ++runs; });
  card->onBuy.Add([card] { card->OnAdRefillEnergy(); });
  w.AdReady();
  card->OnButtonPressed();
  card->OnButtonPressed();  // pressed again while the ad plays
  ShopActions::OnShopItemBought.Invoke("someone-else");
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(card->waitingForPurchase()) << "another item's purchase leaves it waiting";
  w.WatchAd();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(card->waitingForPurchase());
  EXPECT_EQ(w.Player()._boughtEnergyForHardCurrencyCount, 0);
  EXPECT_EQ(EventsStartingWith("ENERGY_REFILLED"), std::vector<std::string>{"ENERGY_REFILLED_AD"});

  // A card that went with its popup is not reached by a late announcement.
  w.AdReady();
  card->OnButtonPressed();
  engine::Object::Destroy(card->gameObject());
  w.t.Step();
  w.WatchAd();
  EXPECT_EQ(runs, 1);
}

// ---------------------------------------------------------------- starter pack
struct StarterPackWorld : ShopWorld {
  ShopItemPack pack;
  std::unique_ptr<ShopItemReward> coins;
  int offers = 0;

  StarterPackWorld() {
    GameData::Instance();  // the shipped tuning: the pack comes at the second out-of-energy popup
    pack._itemId = "starter";
    pack._timeData = TimeData(1, 0, 0);
    coins = shoptest::CurrencyReward("starter-coins", CurrencyAsset(CurrencyType::SOFT), 300, {});
    pack._items = {coins.get()};
    pack._shopCost._costList = shoptest::Costs({{CurrencyType::HARD, 10}});
    Prefs().tutorialSaveData()->_completedTutorialsIds = {"Merging"};
    GameAction::OnStarterPackShown.Add([this] { ++offers; });
  }
  // A record made `secondsAgo` before now.
  void Record(double secondsAgo) {
    auto r = std::make_shared<ShopPackSaveData>();
    r->packID = "starter";
    r->packGenerationDate =
        DateTimeHelper::DateTimeToText(TimeManager::Instance->GetActualTime() - engine::TimeSpan::FromSeconds(secondsAgo));
    Prefs().shopSaveData()->shopPackSaveDatas.push_back(r);
  }
  void StartManager() {
    engine::GameObject::Create("StarterPackManager")->AddComponent<StarterPackManager>()->starterPack = &pack;
    t.RunFor(1.2);
  }
};

TEST(StarterPackManager, TheOfferIsMadeAtTheStartWhileItsWindowIsOpenToAPlayerWhoRanOutOfEnergyOftenEnough) {
  struct Case {
    const char* what;
    int shown;
    double recordAgo;  // < 0: no record
    bool bought;
    bool offered;
  };
  const Case cases[] = {
      {"a new game", 0, -1, false, false},
      {"below the count", 1, -1, false, false},
      {"at the count, never offered", 2, -1, false, true},
      {"within the window", 5, 600, false, true},
      {"just within it", 2, 3600 - 3, false, true},
      {"past it", 2, 3600 + 1, false, false},
      {"bought", 9, 60, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StarterPackWorld w;
    w.Player()._energyPanelShownCount = c.shown;
    w.Player()._starterPackBought = c.bought;
    if (c.recordAgo >= 0) w.Record(c.recordAgo);
    w.StartManager();
    EXPECT_EQ(w.offers, c.offered ? 1 : 0);
    const auto records = w.Prefs().shopSaveData()->shopPackSaveDatas;
    EXPECT_EQ(records.size(), c.recordAgo >= 0 || c.offered ? 1u : 0u) << "a first offer stamps the record";
    if (c.offered && c.recordAgo < 0) {
      const auto saved = testsupport::ReadSavedFile<ShopSaveData>(w.t->app.persistentDataPath + "/shopData.dat");
      ASSERT_TRUE(saved && saved->shopPackSaveDatas.size() == 1u);
      EXPECT_EQ(saved->shopPackSaveDatas[0]->packID, "starter");
    }
  }
}

TEST(StarterPackManager, TheOfferWaitsForItsTutorial) {
  StarterPackWorld w;
  w.Prefs().tutorialSaveData()->_completedTutorialsIds.clear();
  w.Player()._energyPanelShownCount = 2;
  w.StartManager();
  w.t.RunFor(3);
  EXPECT_EQ(w.offers, 0);
  w.Prefs().tutorialSaveData()->_completedTutorialsIds = {"Merging"};
  w.t.RunFor(0.9);
  EXPECT_EQ(w.offers, 0) << "a second after the tutorial";
  w.t.RunFor(0.3);
  EXPECT_EQ(w.offers, 1);
}

struct StarterPackPopup : ::testing::Test {
  ShopWorld w;
  int bought = 0, noEnergy = 0;
  StarterPackPopup() {
    GameData::Instance();
    Shop::Builders::RegisterOfferTemplates();
    GameAction::OnStarterPackBought.Add([this] { ++bought; });
    GameAction::OnNoEnergy.Add([this] { ++noEnergy; });
  }
  UIStarterPack* Open() {
    auto* popup = engine::Instantiate("UIStarterPack", nullptr)->GetComponent<UIStarterPack>();
    w.t.Steps(2);
    return popup;
  }
};

TEST_F(StarterPackPopup, ItMakesTheRecordShowsThePackAndCountsDown) {
  UIStarterPack* popup = Open();
  ASSERT_TRUE(popup->setUp());
  ASSERT_NE(popup->shopPackSaveData, nullptr);
  EXPECT_EQ(popup->shopPackSaveData->packID, "starter-pack");
  EXPECT_EQ(testsupport::ReadSavedFile<ShopSaveData>(w.t->app.persistentDataPath + "/shopData.dat")->shopPackSaveDatas.size(), 1u);
  ASSERT_EQ(popup->starterPackItems.size(), 3u);
  for (const auto& row : popup->starterPackItems) EXPECT_TRUE(row->gameObject()->activeSelf());
  EXPECT_EQ(popup->starterPackItems[0]->text->text(), "300");
  w.t.RunFor(2.5);
  EXPECT_EQ(popup->timeText->text().substr(0, 8), "23h 59m ");
  EXPECT_TRUE(popup->button->BuyButton()->interactable()) << "10 gems pay it";

  // The HUD button reads the same record.
  auto* hud = engine::GameObject::Create("StarterPackButton")->AddComponent<UIStarterPackButton>();
  hud->shopItemPack = popup->shopItemPack;
  hud->timeText = engine::GameObject::Create("Time")->AddComponent<engine::Text>();
  w.t.Steps(2);
  EXPECT_EQ(hud->timeText->text(), popup->timeText->text());
}

TEST_F(StarterPackPopup, APlayerWhoCannotPayGetsNothingAndTheButtonSaysSo) {
  Currencies::CurrencyManager::Instance()->AddCurrency(CurrencyType::HARD, -5);
  UIStarterPack* popup = Open();
  EXPECT_FALSE(popup->button->BuyButton()->interactable());
  popup->OnButtonClicked();
  EXPECT_EQ(w.Balance(CurrencyType::HARD), 5);
  EXPECT_EQ(w.Balance(CurrencyType::SOFT), 100) << "nothing granted unpaid";
  EXPECT_FALSE(w.Player()._starterPackBought);
  EXPECT_EQ(bought, 0);
}

TEST_F(StarterPackPopup, BuyingEndsTheOfferForGoodAndAnotherPurchaseChangesNothing) {
  UIStarterPack* popup = Open();
  ShopActions::OnShopItemBought.Invoke("shop-energy-1");
  EXPECT_FALSE(w.Player()._starterPackBought);
  popup->OnButtonClicked();
  EXPECT_EQ(w.Balance(CurrencyType::HARD), 0);
  EXPECT_EQ(w.Balance(CurrencyType::SOFT), 100 + 300);
  EXPECT_TRUE(SavedPlayer(w)._starterPackBought);
  EXPECT_EQ(bought, 1);
  w.t.RunFor(0.5);
  EXPECT_TRUE(engine::FindObjectsOfType<UIStarterPack>().empty()) << "the popup hides once bought";
  EXPECT_EQ(noEnergy, 0) << "a bought pack is not followed by the out-of-energy popup";
}

TEST_F(StarterPackPopup, ClosedAtTheCountThatBroughtItTheOutOfEnergyPopupFollows) {
  w.Player()._energyPanelShownCount = 2;  // the shipped tuning's count
  Open()->Close();
  EXPECT_EQ(w.Player()._energyPanelShownCount, 3);
  EXPECT_EQ(noEnergy, 1);
  w.t.Step();
  Open()->Close();  // opened at the start with a higher count: it only closes
  EXPECT_EQ(noEnergy, 1);
  w.t.Step();
  EXPECT_TRUE(engine::FindObjectsOfType<UIStarterPack>().empty());
}

TEST(StarterPackButton, WithoutARecordYetItWaitsAndShowsTheTimeOnceThereIsOne) {
  StarterPackWorld w;
  auto* hud = engine::GameObject::Create("StarterPackButton")->AddComponent<UIStarterPackButton>();
  hud->shopItemPack = &w.pack;
  hud->timeText = engine::GameObject::Create("Time")->AddComponent<engine::Text>();
  hud->timeText->SetText("-");
  w.t.Steps(3);
  EXPECT_EQ(hud->timeText->text(), "-");
  w.Record(590);
  w.t.Steps(2);
  EXPECT_EQ(hud->timeText->text().substr(0, 7), "00h 50m");
}

}  // namespace
