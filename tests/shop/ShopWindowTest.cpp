/*
 * Opens the shop window with the shipped content and plays it through its cards: a press runs the
 * purchase, the purchase changes the balances and the shop record, and the window is then rebuilt
 * from both. Because of the rebuild, a card or section pointer is good only until the next
 * purchase, and the tests look theirs up again by id or index. The harder cases separate the steps
 * in time: an ad that ends after its card was rebuilt, an ad that is never watched, and a sale
 * redrawn behind a card still on screen.
 */
#include "shop/ui/UI_ShopPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/database/GameData.h"
#include "core/database/content/ShopOffer.h"
#include "core/save/records/ShopSaveData.h"
#include "core/save/records/SpawnerData.h"
#include "core/time/DateTimeHelper.h"
#include "core/time/TimeManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "shop/ShopController.h"
#include "shop/ShopSections.h"
#include "core/database/content/ShopSection.h"
#include "shop/builders/ShopLook.h"
#include "shop/builders/ShopTemplates.h"
#include "shop/ui/UI_ShopItemDailyDeal.h"
#include "shop/ui/UI_ShopItemFlashSale.h"
#include "shop/ui/UI_ShopItemPack.h"
#include "shop/ui/UI_ShopPack.h"
#include "shop/ui/UI_ShopSection.h"
#include "tests/shop/ShopTestSupport.h"
#include "tests/support/SavedFiles.h"

namespace {

// The shipped shop in its window, opened on a player with plenty of coins and gems.
struct ShopWindow : ::testing::Test {
  shoptest::ShopWorld w;
  engine::Ref<Shop::UI_ShopPanel> panel;

  ShopWindow() {
    GameData::Instance();
    w.Player()._worldName = GameData::Instance()->DatabaseReferences->WorldsContainer()->Items.at(0)->Name;
    // Added to the starting balances, this gives 1000 SOFT and 100 HARD, so a price is not what
    // stops a purchase unless a test empties the purse.
    Currencies::CurrencyManager::Instance()->AddCurrency(CurrencyType::SOFT, 900);
    Currencies::CurrencyManager::Instance()->AddCurrency(CurrencyType::HARD, 90);
    // Must come before Open, which creates the window from its template by name.
    Shop::Templates::RegisterShopTemplates();
  }
  void Open() {
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto* window = engine::Instantiate("UI_ShopPanel", canvas->transform());
    panel = window->GetComponent<Shop::UI_ShopPanel>();
    panel->ShowShop();
    // One frame lets the new window settle before a test looks at it. It also explains why the
    // countdowns below read one second less than a full period.
    w.t.Step();
  }
  template <class T>
  std::vector<T*> Live() {
    std::vector<T*> out;
    for (auto* c : engine::FindObjectsOfType<T>())
      if (!c->gameObject()->IsDestroyQueued()) out.push_back(c);
    return out;
  }
  // Returns the first live card with the id, or null. A flash sale can show one item several
  // times, so there may be others.
  UI_ShopItem* Card(const std::string& id) {
    for (auto* card : Live<UI_ShopItem>())
      if (card->shopItem && card->shopItem->itemID() == id) return card;
    return nullptr;
  }
  void Press(UI_ShopItem* card) {
    ASSERT_TRUE(card);
    // Calls the click listeners directly instead of going through the pointer, so a press also
    // reaches a button drawn as disabled. The tests use this to show that the purchase itself
    // refuses.
    card->shopItemButton->button->onClick.Invoke();
    w.t.Step();
  }
  std::string Label(UI_ShopItem* card) {
    auto* text = card->shopItemButton->currentText();
    return text && text->text ? text->text->text() : "(none)";
  }
  ShopSaveData& Record() { return *w.Prefs().shopSaveData(); }
};

}  // namespace

TEST_F(ShopWindow, OpeningItShowsEverySectionWithItsCardsTitlesAndCountdowns) {
  Open();
  auto sections = panel->shopSectionsGenerator->sections;
  ASSERT_EQ(sections.size(), 4u);
  std::vector<std::string> titles;
  // The pack section has no title text, which is why four sections give three titles.
  for (auto& s : sections)
    if (s->sectionNameText) titles.push_back(s->sectionNameText->text->text());
  EXPECT_EQ(titles, (std::vector<std::string>{"Coins & energy", "Daily deals", "Flash sale"}))
      << "the pack card carries its pack's name";
  EXPECT_EQ(sections[0]->sectionGenerator->createdItems.size(), 6u);
  EXPECT_EQ(sections[1]->sectionGenerator->createdItems.size(), 3u);
  EXPECT_EQ(sections[2]->sectionGenerator->createdItems.size(), 6u);
  ASSERT_EQ(Live<UI_ShopPack>().size(), 1u);
  EXPECT_EQ(Live<UI_ShopItemPack>().size(), 3u) << "the pack card lists its three items";
  auto* deal = dynamic_cast<UI_ShopSectionTimed*>(sections[1].get());
  EXPECT_EQ(deal->_timeTextMesh->text(), "23h 59m 59s");
  EXPECT_EQ(Label(Card("shop-energy-pack-small")), " 30 <sprite name=icon/extra-currency-coins>");
  // The six cards of the first section do not fit in one row, so its height must exceed two card
  // heights.
  EXPECT_GT(sections[0]->rectTransform->sizeDelta().y, 2 * Shop::Look::kCardHeight) << "two rows of cards";
}

TEST_F(ShopWindow, BuyingACardSpendsGrantsAndRebuildsTheWindow) {
  Open();
  auto* before = Card("shop-energy-pack-small");
  const int coins = w.Balance(CurrencyType::SOFT), energy = w.Balance(CurrencyType::ENERGY);
  Press(before);
  EXPECT_EQ(w.Balance(CurrencyType::SOFT), coins - 30);
  EXPECT_EQ(w.Balance(CurrencyType::ENERGY), energy + 20);
  EXPECT_NE(Card("shop-energy-pack-small"), before) << "the window was rebuilt";

  // Empties the purse by adding the negative balance. The rebuild that follows is what draws the
  // button against the new balance.
  Currencies::CurrencyManager::Instance()->AddCurrency(CurrencyType::SOFT, -w.Balance(CurrencyType::SOFT));
  ShopActions::UpdateShopItems.Invoke();
  auto* dear = Card("shop-energy-pack-small");
  EXPECT_FALSE(dear->shopItemButton->button->interactable()) << "drawn disabled when it cannot be paid";
  // The disabled look alone would not stop this call, so the unchanged energy shows that the
  // payment check holds as well.
  Press(dear);
  EXPECT_EQ(w.Balance(CurrencyType::ENERGY), energy + 20) << "a press that cannot pay does nothing";
}

TEST_F(ShopWindow, AFlashSaleItemSellsUpToItsLimitThenShowsSoldOut) {
  Open();
  auto* first = Live<UI_ShopItemFlashSale>().at(0);
  const std::string id = first->shopItem->itemID();
  for (int i = 0; i < 3; ++i) {
    // Looked up on every turn because each purchase rebuilds the window. The label goes "3 left",
    // "2 left", "1 left", and the third purchase reaches the limit.
    auto* card = dynamic_cast<UI_ShopItemFlashSale*>(Card(id));
    EXPECT_EQ(card->amountTextMesh->text->text(), std::to_string(3 - card->GetBuyCount()) + " left");
    Press(card);
  }
  auto* card = Card(id);
  EXPECT_EQ(Record().shopFlashSaleData->GetItemBuyCount(id), 3);
  EXPECT_EQ(Label(card), "Sold out");
  EXPECT_FALSE(card->shopItemButton->button->interactable());
  EXPECT_FALSE(card->amountTextMesh->gameObject()->activeSelf());
}

TEST_F(ShopWindow, ARewardedDealTakenDuringARebuildCountsOnceAndStaysTaken) {
  // The deal is written into the record before the window opens, so the window shows these three
  // items and not a random draw. The test keeps the shared pointer to watch the entry change.
  auto deal = std::make_shared<ShopDailyDealData>(DateTimeHelper::DateTimeToText(TimeManager::Instance->GetActualTime()));
  for (const char* id : {"deal-free-bomb", "deal-wand", "deal-chest-coins"})
    deal->shopItemsDatas.push_back(std::make_shared<ShopDailyDealItemData>(id));
  Record().shopDailyDealData = deal;
  w.AdReady();
  Open();
  EXPECT_EQ(Label(Card("deal-free-bomb")), "Watch <sprite name=icon/button-ad>");
  Press(Card("deal-free-bomb"));
  Press(Card("deal-free-bomb"));  // a second press while the ad plays adds nothing
  ShopActions::UpdateShopItems.Invoke();  // another purchase rebuilds the window meanwhile
  // After this frame the card that started the ad is gone. The claim must therefore reach the
  // stored deal without relying on that card.
  w.t.Step();
  int rebuilds = 0;
  // Added only after the rebuild forced above, so the count covers just the one caused by the
  // reward.
  ShopActions::UpdateShopItems.Add([&] { ++rebuilds; });
  w.WatchAd();
  EXPECT_EQ(w.bought, (std::vector<std::string>{"deal-free-bomb"}));
  EXPECT_EQ(rebuilds, 1);
  EXPECT_TRUE(deal->shopItemsDatas[0]->rewardedBought);
  const auto saved = testsupport::ReadSavedFile<ShopSaveData>(w.t->app.persistentDataPath + "/shopData.dat");
  ASSERT_TRUE(saved && saved->shopDailyDealData && !saved->shopDailyDealData->shopItemsDatas.empty());
  EXPECT_TRUE(saved->shopDailyDealData->shopItemsDatas[0]->rewardedBought) << "a restart would offer it again";
  EXPECT_EQ(w.Prefs().spawnerData()->SpawnerSavableObjects().size(), 1u) << "one bomb";
  // With a fresh ad loaded, the refusal can come only from the entry marked as taken.
  w.AdReady();
  EXPECT_FALSE(Card("deal-free-bomb")->canBuy()) << "taken until the deal rotates";
  EXPECT_TRUE(Card("deal-wand")->canBuy());
}

TEST_F(ShopWindow, BuyingThePackOffersTheNextOneAtOnceWithAFullCountdown) {
  Open();
  auto* pack = Live<UI_ShopPack>().at(0);
  // Copied as text because the card does not survive the purchase.
  const std::string first = pack->sectionPackData->itemID();
  Press(pack);
  w.t.Step();
  ASSERT_EQ(Live<UI_ShopPack>().size(), 1u);
  auto* next = Live<UI_ShopPack>().at(0);
  EXPECT_NE(next->sectionPackData->itemID(), first);
  EXPECT_FALSE(next->shopPackSaveData->isBought);
  // The pack's period is 12 hours. The next pack starts its own instead of taking over what was
  // left of the first one's.
  EXPECT_EQ(next->_timeText->text(), "11h 59m 59s");
}

TEST_F(ShopWindow, TheFlashSaleRefreshAndTheEndOfAPeriodDrawANewRotationWhileOpen) {
  Open();
  // Lets an hour of the sale's six pass first. Without a new draw the countdown below would be
  // near 5 hours, so "05h 59m 59s" shows that the period started again.
  w.t.Step(3600);
  ASSERT_TRUE(w.t.StepUntil([] { return TimeManager::Instance->IsValid(); }));
  const std::string drawn = Record().shopFlashSaleData->flashSaleGenerationData;
  auto* view = dynamic_cast<UI_ShopSectionFlashSale*>(panel->shopSectionsGenerator->sections[2].get());
  const int gems = w.Balance(CurrencyType::HARD);
  view->RefreshForCurrency();
  w.t.Step();
  EXPECT_EQ(w.Balance(CurrencyType::HARD), gems - 5);
  EXPECT_NE(Record().shopFlashSaleData->flashSaleGenerationData, drawn);
  // Fetched again because the refresh rebuilt the window and replaced the earlier view.
  auto* fresh = dynamic_cast<UI_ShopSectionTimed*>(panel->shopSectionsGenerator->sections[2].get());
  EXPECT_EQ(fresh->_timeTextMesh->text(), "05h 59m 59s");

  const std::string dealDrawn = Record().shopDailyDealData->dealGenerationData;
  // The daily deal was drawn an hour ago with a 24-hour period, so this step carries it about an
  // hour past its end while the window stays open.
  w.t.Step(24 * 3600);
  ASSERT_TRUE(w.t.StepUntil([] { return TimeManager::Instance->IsValid(); }));
  w.t.Steps(2);
  EXPECT_NE(Record().shopDailyDealData->dealGenerationData, dealDrawn) << "the deal rotated within a frame";
}

TEST_F(ShopWindow, AnAdClosedEarlyOrNeverShownLeavesItsButtonReadyToBeTappedAgain) {
  w.AdReady();
  Open();
  // The third case below uses this cast without a check, so a wrong section order has to stop the
  // test here.
  ASSERT_NE(dynamic_cast<UI_ShopSectionFlashSale*>(panel->shopSectionsGenerator->sections[2].get()), nullptr);
  struct Case {
    const char* what;
    // Each press finds its card or section anew, since the same function runs again after
    // rebuilds.
    std::function<void()> press;
    Ads::AdEvent ending;  // what the service reports instead of a watched ad
  };
  const Case cases[] = {
      {"a card, closed early", [this] { Press(Card("shop-free-coins")); }, Ads::AdEvent::Closed},
      {"a card, never shown", [this] { Press(Card("shop-free-coins")); }, Ads::AdEvent::FailedToLoad},
      {"the flash sale's redraw by ad, closed early",
       [this] {
         dynamic_cast<UI_ShopSectionFlashSale*>(panel->shopSectionsGenerator->sections[2].get())->RefreshForReward();
         w.t.Step();
       },
       Ads::AdEvent::Closed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Counts the ads really shown. A button stuck waiting for its first ad would take the second
    // press without raising this number.
    const auto shows = [this] { return std::count(w.ads->calls.begin(), w.ads->calls.end(), "rewarded show"); };
    const auto before = shows();
    c.press();
    ASSERT_EQ(shows(), before + 1) << "the ad starts";
    // Closed arrives without Finished before it, which is how an ad left early differs from a
    // watched one.
    w.ads->Report(Ads::AdKind::Rewarded, c.ending, "gone");
    // Runs past the 0.4 second delay of a claim, so a reward paid by mistake would have arrived
    // before the check.
    w.t.RunFor(0.5);
    EXPECT_TRUE(w.bought.empty()) << "an ad not watched pays nothing";
    // A new ad loads; the same button plays it at once and pays when it is watched.
    w.AdReady();
    c.press();
    EXPECT_EQ(shows(), before + 2) << "the button is not left waiting for the first ad";
    w.WatchAd();
    // The redraw by ad is announced like a bought item, so one entry is expected in all three
    // cases.
    EXPECT_EQ(w.bought.size(), 1u);
    w.bought.clear();
    // The card's ad has a cooldown and the day a cap: the next case starts past both.
    w.t.Step(3 * 3600);
    ASSERT_TRUE(w.t.StepUntil([] { return TimeManager::Instance->IsValid(); }));
    w.Player()._rewardedAdsCount = 0;
    w.AdReady();
  }
}

TEST_F(ShopWindow, APurchaseAnsweredAfterTheFlashSaleWasRedrawnKeepsTheSaleAtSixEntries) {
  Open();
  auto* card = dynamic_cast<UI_ShopItemFlashSale*>(Live<UI_ShopItemFlashSale>().at(0));
  ASSERT_NE(card, nullptr);
  const std::string first = card->shopItem->itemID();
  ASSERT_EQ(Record().shopFlashSaleData->shopItemsDatas.size(), 6u);
  // The sale is redrawn for the next world while the card on screen still offers the old item.
  const auto* section = dynamic_cast<const ShopSectionFlashSale*>(
      panel->shopSectionsGenerator->sections[2]->currentSection);
  ASSERT_NE(section, nullptr);
  w.Player()._worldName = GameData::Instance()->DatabaseReferences->WorldsContainer()->Items.at(1)->Name;
  // Redraws only the record. No rebuild is announced and no frame runs before the press, so the
  // card still offers an item of the old sale.
  Shop::Refresh(*section);
  ASSERT_EQ(Record().shopFlashSaleData->shopItemsDatas.size(), 6u);
  const int coins = w.Balance(CurrencyType::SOFT), gems = w.Balance(CurrencyType::HARD);
  Press(card);
  EXPECT_EQ(w.bought, std::vector<std::string>{first}) << "the purchase still pays";
  // The first card comes from a random draw, so its price may be in either currency; one of the
  // two balances must have dropped.
  EXPECT_TRUE(w.Balance(CurrencyType::SOFT) < coins || w.Balance(CurrencyType::HARD) < gems);
  EXPECT_EQ(Record().shopFlashSaleData->shopItemsDatas.size(), 6u) << "but adds no seventh entry to the new sale";
  // Counting the purchase must not bring the old item into the new sale, neither as an extra entry
  // nor in place of one of the six.
  for (const auto& entry : Record().shopFlashSaleData->shopItemsDatas) EXPECT_NE(entry->itemId, first);
}
