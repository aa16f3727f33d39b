// The shop in the assembled game: opened from the home screen, bought from by touch, and read
// back from its save file after a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "board/mergescreen/MergingController.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/PlayerData.h"
#include "core/save/records/ShopSaveData.h"
#include "core/scenes/LoadingController.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "progression/GameManager.h"
#include "screens/ui/UIController.h"
#include "shop/ShopController.h"
#include "shop/ui/UI_ShopItem.h"
#include "shop/ui/UI_ShopPanel.h"
#include "tests/e2e/GameSession.h"
#include "tests/support/TestPeers.h"

namespace {

using e2e::Session;

// Opens the shop from the home screen, buys by tapping the buttons on the cards, and compares the
// balances in the save file with those from before the purchases. OpenShop has to come first,
// since the card lookups find nothing until the shop has filled its panel. The first test runs two
// sessions over one save folder, so what the second one shows has come through the files. The
// headless test takes its starting amounts from the tuning file instead. A balance missing from
// the player record reads as -1, which cannot be mistaken for an empty purse.
int Saved(const PlayerData& player, CurrencyType type) {
  for (const auto& currency : player._Currency)
    if (currency && currency->_Type == type) return currency->_Count;
  return -1;
}

// Daily deals come first, then flash-sale items, each in saved order, so comparing two lists also
// compares positions. A part that is missing adds nothing: three deals without a flash sale would
// give 3 ids instead of 9.
std::vector<std::string> Rotation(const ShopSaveData& shop) {
  std::vector<std::string> ids;
  if (shop.shopDailyDealData)
    for (const auto& e : shop.shopDailyDealData->shopItemsDatas) ids.push_back(e->itemId);
  if (shop.shopFlashSaleData)
    for (const auto& e : shop.shopFlashSaleData->shopItemsDatas) ids.push_back(e->itemId);
  return ids;
}

class ShopE2E : public e2e::GameTest {
 protected:
  // Home screen up (the first play opens the merge screen; its back button leaves it), then
  // the shop button.
  static void OpenShop(Session& game) {
    ASSERT_TRUE(game.PlayUntilSetUp());
    auto* gm = GamePlay::GameManager::Instance.get();
    game.t.RunFor(1.0);  // a first play opens the merge screen once the loading screen is gone
    // Null when no merge screen is up, in which case the home screen needs no extra tap.
    if (auto* merge = gm->worldMergingController()) {
      Tap(game, merge->backToTownButton()->gameObject());
      game.t.RunFor(0.5);
    }
    auto* ui = UI::UIController::Instance.get();
    ASSERT_TRUE(ui && ui->shopButton() && ui->shopButton()->gameObject()->activeInHierarchy());
    Tap(game, ui->shopButton()->gameObject());
    // The cards appear some time after the tap. This one stands for the whole panel, and the tests
    // tap cards as soon as OpenShop returns.
    ASSERT_TRUE(game.t.StepUntil([] { return Card("shop-energy-pack-small") != nullptr; }, 600));
  }
  // Accepts null and reports it as a failure, so the result of BuyButtonOf can be passed straight
  // in. The steps afterwards let the game act on the tap before the caller reads any result.
  static void Tap(Session& game, engine::GameObject* target) {
    ASSERT_NE(target, nullptr);
    engine::Input::Scripted().Tap(*target);
    game.t.Steps(3);
  }
  static UI_ShopItem* Card(const std::string& id) {
    // A card queued for destruction can still turn up in the search; skipping it keeps a tap from
    // going to a card that is about to vanish.
    for (auto* card : engine::FindObjectsOfType<UI_ShopItem>())
      if (!card->gameObject()->IsDestroyQueued() && card->shopItem && card->shopItem->itemID() == id) return card;
    return nullptr;
  }
  static engine::GameObject* BuyButtonOf(const std::string& id) {
    auto* card = Card(id);
    return card ? card->shopItemButton->button->gameObject() : nullptr;
  }
};

TEST_F(ShopE2E, TheShopSellsForCoinsRefusesWhatThePlayerCannotPayPaysForAnAdAndKeepsItsRotation) {
  std::vector<std::string> rotation;
  {
    Session game(ntp.hostPort(), saves.path());
    OpenShop(game);
    auto* prefs = UserPreferences::Instance();
    // Expectations are relative to these starting balances. From 100 coins the energy pack leaves
    // 70, the refused gems keep 70, and the ad brings 95.
    const int coins = Saved(*prefs->playerData(), CurrencyType::SOFT);
    const int energy = Saved(*prefs->playerData(), CurrencyType::ENERGY);

    Tap(game, BuyButtonOf("shop-energy-pack-small"));
    // Read right after the tap, with the game still running, so a purchase has to be saved at once
    // and not at exit.
    auto player = e2e::ReadSave<PlayerData>(saves.path(), "/userPreferences.dat");
    EXPECT_EQ(Saved(player, CurrencyType::SOFT), coins - 30);
    EXPECT_EQ(Saved(player, CurrencyType::ENERGY), energy + 20);

    // The refusal depends on the player having fewer than 400 coins left here, so a start of 430
    // or more would let this purchase through.
    Tap(game, BuyButtonOf("shop-gems-pack"));  // 400 coins
    player = e2e::ReadSave<PlayerData>(saves.path(), "/userPreferences.dat");
    EXPECT_EQ(Saved(player, CurrencyType::SOFT), coins - 30) << "nothing changes";
    EXPECT_EQ(Saved(player, CurrencyType::HARD), Saved(*prefs->playerData(), CurrencyType::HARD));

    // The stand-in advertising service has an ad ready within a second or two.
    ASSERT_TRUE(game.t.StepUntil([] { return Card("shop-free-coins")->canBuy(); }, 4000));
    Tap(game, BuyButtonOf("shop-free-coins"));
    game.t.RunFor(2.0);  // the ad plays on the game's clock
    player = e2e::ReadSave<PlayerData>(saves.path(), "/userPreferences.dat");
    EXPECT_EQ(Saved(player, CurrencyType::SOFT), coins - 30 + 25) << "the watched ad paid its coins";
    EXPECT_EQ(player._rewardedAdsCount, 1);
    const auto shop = e2e::ReadSave<ShopSaveData>(saves.path(), "/shopData.dat");
    rotation = Rotation(shop);
    EXPECT_EQ(rotation.size(), 9u) << "three deals and six flash-sale items";
    ASSERT_EQ(shop.shopPackSaveDatas.size(), 1u);
  }
  {
    // The first session ended with its block, so this one starts from the save folder alone.
    // `rotation` is declared outside both blocks to carry the old list across.
    Session again(ntp.hostPort(), saves.path());
    OpenShop(again);
    EXPECT_EQ(Rotation(*UserPreferences::Instance()->shopSaveData()), rotation) << "the same rotation after a restart";
    EXPECT_FALSE(Card("shop-free-coins")->canBuy()) << "the ad's cooldown survives the restart";
  }
}

#ifdef LF_GAME_BINARY
// Built only when LF_GAME_BINARY is defined, as it runs the game itself with a scripted input
// file.
TEST_F(ShopE2E, TheReadmeShopExampleBuysEnergyRefusesTheGemChestAndWatchesAnAd) {
  const auto root = testpeers::ProjectRoot();
  std::string output;
  ASSERT_EQ(e2e::RunHeadlessGame(ntp.hostPort(), saves.path(), root / "tools" / "examples" / "shop.input", 14, output), 0)
      << output;
  // The starting amounts are read from the game's own content, so retuning them does not break the
  // test; the prices and rewards below are fixed numbers and would need changing by hand.
  std::ifstream tuningFile(root / "content" / "database" / "tuning.json");
  const auto tuning = nlohmann::json::parse(tuningFile);
  const auto player = e2e::ReadSave<PlayerData>(saves.path(), "/userPreferences.dat");
  // 30 coins for 20 energy; the 400-coin gem chest refused; 25 coins for the ad.
  EXPECT_EQ(Saved(player, CurrencyType::SOFT), tuning.at("_SoftCurrency_StartCount").get<int>() - 30 + 25) << output;
  EXPECT_EQ(Saved(player, CurrencyType::HARD), tuning.at("_HardCurrency_StartCount").get<int>()) << output;
  // A new player starts with full energy and the pack goes on top: a maximum of 100 gives 120.
  // Capping purchases at the maximum would fail here.
  EXPECT_EQ(Saved(player, CurrencyType::ENERGY), tuning.at("_Energy_Max").get<int>() + 20) << output;
  EXPECT_EQ(player._rewardedAdsCount, 1) << output;
  const auto shop = e2e::ReadSave<ShopSaveData>(saves.path(), "/shopData.dat");
  EXPECT_EQ(Rotation(shop).size(), 9u) << output;
  // Stays false when the item has no record at all, so a purchase that was never saved fails just
  // like one without a time.
  bool cooldown = false;
  for (const auto& record : shop.shopItemSaveDatas)
    if (record->shopItemId == "shop-free-coins") cooldown = record->lastBuyDateTicks > 0;
  EXPECT_TRUE(cooldown) << "the ad's cooldown is saved\n" << output;
}
#endif

}  // namespace
