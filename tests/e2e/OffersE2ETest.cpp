// The offers in the assembled game: a player runs out of energy by tapping the bags, the
// out-of-energy popup refills for gems or for a rewarded ad, and the starter pack comes in its
// place once, is bought, and never comes again - also after a restart. And the README's example
// of the same, headless on an empty folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/bagbar/UIBag.h"
#include "core/database/content/Item.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/PlayerData.h"
#include "core/save/records/ShopSaveData.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/sdk/Analytics.h"
#include "shop/offers/NoEnergy.h"
#include "shop/offers/UIStarterPack.h"
#include "shop/offers/UIStarterPackButton.h"
#include "shop/offers/UI_ShopItemNoEnergy.h"
#include "tests/e2e/GameSession.h"
#include "tests/support/TestPeers.h"

namespace {

namespace fs = std::filesystem;
using e2e::Session;

// Serves as both the cap and the size of a refill, so a refill from zero lands exactly on this
// number, and a few taps are enough to run out again.
constexpr int kEnergy = 4;

// The shipped content with the energy of tools/short-energy: 4 at most, refills of 4.
void ShortEnergy(testsupport::ContentOverride& content) {
  content.Edit("tuning.json", [](nlohmann::json& j) { j["_Energy_Max"] = kEnergy; });
  content.Edit("shopItems.json", [](nlohmann::json& items) {
    // rfind with position 0 is a prefix test. An item without a reward is skipped before its
    // reward is indexed, and one that pays another currency keeps its value. The items are edited
    // in place through the reference.
    for (auto& item : items)
      if (item["ID"].get<std::string>().rfind("shop-energy-", 0) == 0 && item.contains("_reward") &&
          item["_reward"]["_Currency"] == "currency-energy")
        item["_reward"]["_CurrencyValue"] = kEnergy;
  });
}

// A popup that has been closed but not yet removed is still found by the type search, so objects
// queued for destruction are skipped. Null therefore means that none is open, or that those found
// are on their way out.
template <class T>
T* Live() {
  for (T* found : engine::FindObjectsOfType<T>())
    if (!found->gameObject()->IsDestroyQueued()) return found;
  return nullptr;
}

// A bag slot can be without an item, so that is tested before the ID is read.
UIBag* Bag(const std::string& id) {
  for (UIBag* bag : engine::FindObjectsOfType<UIBag>())
    if (bag->BagItem() && bag->BagItem()->ID == id) return bag;
  return nullptr;
}

class OffersE2E : public e2e::GameTest {
 protected:
  // ASSERT_NE returns from this helper only: a null target is recorded as a failure and not
  // tapped, and the calling test goes on to its next line.
  static void Tap(Session& game, engine::GameObject* target) {
    ASSERT_NE(target, nullptr);
    e2e::FingerTap(game.t, *target);
  }
  static PlayerData Saved(const fs::path& saves) { return e2e::ReadSave<PlayerData>(saves, "/userPreferences.dat"); }
  // Taps `bag` until energy runs out and the tap after that raises the popup of `Popup`.
  template <class Popup>
  static Popup* RunOutOfEnergy(Session& game, UIBag* bag) {
    // The popup is looked for before each tap, so tapping stops as soon as it is up. With 4 energy
    // at one per drop, four taps empty it and the fifth raises the popup; the limit of 12 leaves
    // room for taps that drop nothing. Past the limit the result is null.
    for (int i = 0; i < 12 && !Live<Popup>(); ++i) {
      e2e::FingerTap(game.t, *bag->gameObject());
      game.t.RunFor(0.3);
    }
    return Live<Popup>();
  }
  // A missing card or button becomes null here, which Tap then reports.
  static engine::GameObject* BuyButtonOf(UI_ShopItem* card) {
    return card && card->shopItemButton ? card->shopItemButton->button->gameObject() : nullptr;
  }
};

// One session drains the energy three times: gems pay the first refill, an ad the second, and the
// starter pack answers the third. Gems go 25, 15, 15, 5. The order matters, since the pack depends
// on how often the popup was shown before.
TEST_F(OffersE2E, EnergyRunsOutTheRefillsPayAndTheStarterPackComesOnceInsteadAndIsBoughtForGood) {
  {
    Session game(ntp.hostPort(), saves.path(), ShortEnergy);
    ASSERT_TRUE(game.OpenMergeScreen());
    game.t.RunFor(0.5);
    // Two bags are needed because one may be on cooldown when the energy has to be drained again.
    UIBag* flowers = Bag("bag-flowers-1");
    UIBag* bakery = Bag("bag-bakery-1");
    ASSERT_TRUE(flowers && bakery);

    // The first time: the popup counts itself, and the gems buy a full refill.
    NoEnergy* popup = RunOutOfEnergy<NoEnergy>(game, flowers);
    ASSERT_NE(popup, nullptr) << "the bag tapped without energy opens the out-of-energy popup";
    game.t.Steps(2);
    EXPECT_EQ(Saved(saves.path())._energyPanelShownCount, 1);
    EXPECT_EQ(e2e::SavedBalance(saves.path(), CurrencyType::ENERGY), 0);
    const auto events = engine::Analytics().Events();
    // Counts by prefix over the whole event log, so the several taps it took to run out must have
    // led to a single depletion event.
    EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.rfind("ENERGY_DEPLETED: ", 0) == 0; }), 1);
    Tap(game, BuyButtonOf(popup->firstBuyShopItem.get()));
    game.t.RunFor(0.5);
    PlayerData player = Saved(saves.path());
    EXPECT_EQ(e2e::SavedBalance(player, CurrencyType::ENERGY), kEnergy) << "the refill reached the player file";
    EXPECT_EQ(e2e::SavedBalance(player, CurrencyType::HARD), 25 - 10);
    EXPECT_EQ(player._boughtEnergyForHardCurrencyCount, 1) << "counted and written at once";
    EXPECT_EQ(Live<NoEnergy>(), nullptr) << "a bought refill closes the popup";

    // The second time: the stand-in ad pays it.
    popup = RunOutOfEnergy<NoEnergy>(game, flowers->IsOnCooldown() ? bakery : flowers);
    // The chosen bag can go on cooldown before the energy is gone; the other one then finishes the
    // job.
    if (!popup) popup = RunOutOfEnergy<NoEnergy>(game, bakery);
    ASSERT_NE(popup, nullptr);
    UI_ShopItemNoEnergy* adCard = popup->secondBuyShopItem.get();
    // The ad card cannot be bought until an ad is ready, so the tap has to wait for it.
    ASSERT_TRUE(game.t.StepUntil([&] { return adCard->canBuy(); }, 4000)) << "a stand-in ad gets ready";
    Tap(game, BuyButtonOf(adCard));
    // The ad runs in real time, so this waits by the clock; the popup closing is the sign that the
    // refill was paid.
    ASSERT_TRUE(e2e::StepInRealTimeUntil(game.t, [&] { return Live<NoEnergy>() == nullptr; }, 5.0));
    EXPECT_EQ(e2e::SavedBalance(saves.path(), CurrencyType::ENERGY), kEnergy);
    EXPECT_EQ(Saved(saves.path())._energyPanelShownCount, 2);
    EXPECT_EQ(Saved(saves.path())._boughtEnergyForHardCurrencyCount, 1) << "an ad refill is not counted";

    // The third time, at the tuning's count of 2, the starter pack comes instead; it is bought.
    UIStarterPack* pack = RunOutOfEnergy<UIStarterPack>(game, bakery->IsOnCooldown() ? flowers : bakery);
    if (!pack) pack = RunOutOfEnergy<UIStarterPack>(game, bakery);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(Live<NoEnergy>(), nullptr) << "never both";
    auto* hud = Live<UIStarterPackButton>();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->gameObject()->activeInHierarchy()) << "the HUD button shows the offer";
    // The pack's button is used only after the pack reports itself set up.
    ASSERT_TRUE(game.t.StepUntil([&] { return pack->setUp(); }, 600));
    game.t.RunFor(1.1);
    // A little over a second of the window has passed, so a full day has dropped to 23h 59m. Only
    // that part is searched for, as the rest of the text may vary.
    EXPECT_NE(hud->timeText->text().find("23h 59m"), std::string::npos) << hud->timeText->text();
    Tap(game, pack->button->button->gameObject());
    game.t.RunFor(0.5);
    player = Saved(saves.path());
    EXPECT_TRUE(player._starterPackBought);
    EXPECT_EQ(e2e::SavedBalance(player, CurrencyType::HARD), 25 - 10 - 10);
    // The balance was empty and the pack adds 100, far above the cap of 4, so a pack's energy is
    // not cut to the maximum.
    EXPECT_EQ(e2e::SavedBalance(player, CurrencyType::ENERGY), 100) << "the pack's energy";
    EXPECT_EQ(player._energyPanelShownCount, 2) << "a bought pack hands over to no popup";
    EXPECT_EQ(Live<UIStarterPack>(), nullptr);
    EXPECT_EQ(Live<NoEnergy>(), nullptr);
    EXPECT_FALSE(hud->gameObject()->activeSelf()) << "bought: the HUD button goes";
    // The saved list may hold null entries, so each is tested before its ID is read; one match
    // with a generation date is enough.
    bool recorded = false;
    for (const auto& record : e2e::ReadSave<ShopSaveData>(saves.path(), "/shopData.dat").shopPackSaveDatas)
      recorded = recorded || (record && record->packID == "starter-pack" && !record->packGenerationDate.empty());
    EXPECT_TRUE(recorded);
  }
  // After a restart the pack is not offered again, and running out of energy shows the refills.
  Session again(ntp.hostPort(), saves.path(), ShortEnergy);
  ASSERT_TRUE(again.OpenMergeScreen());
  // Leaves time for an offer to come up by itself before its absence is checked.
  again.t.RunFor(2.0);
  EXPECT_EQ(Live<UIStarterPack>(), nullptr);
  // The event is raised directly because the pack left 100 energy, which would take far more taps
  // to drain than the helper allows.
  GameAction::OnNoEnergy.Invoke();
  again.t.Steps(2);
  EXPECT_NE(Live<NoEnergy>(), nullptr);
  EXPECT_EQ(Live<UIStarterPack>(), nullptr);
}

#ifdef LF_GAME_BINARY
TEST_F(OffersE2E, TheReadmeEnergyOfferExampleRefillsForGemsAndBuysTheStarterPackOnce) {
  testpeers::TempDir content;
  const fs::path dir = content.path() / "content";
  std::string output;
  // The shortened content has to be written before the game starts with it. The script's error
  // stream is joined to the output so that a failure message shows it.
  ASSERT_EQ(testpeers::RunCommand(
                "python3 " + (testpeers::ProjectRoot() / "tools" / "short-energy").string() + " " + dir.string() + " 2>&1",
                output),
            0)
      << output;
  const fs::path example = testpeers::ProjectRoot() / "tools" / "examples" / "energy-offer.input";
  // The exit code comes first: the saves checked below mean something only if the whole scripted
  // run ended well.
  ASSERT_EQ(e2e::RunHeadlessGame(ntp.hostPort(), saves.path(), example, 19, output, LF_HEADLESS_BINARY,
                                 " --set content.dir=" + dir.string()),
            0)
      << output;
  const PlayerData player = Saved(saves.path());
  EXPECT_EQ(player._energyPanelShownCount, 1) << "one out-of-energy popup, then the starter pack\n" << output;
  EXPECT_EQ(player._boughtEnergyForHardCurrencyCount, 1) << output;
  EXPECT_TRUE(player._starterPackBought) << output;
  EXPECT_EQ(e2e::SavedBalance(player, CurrencyType::HARD), 25 - 10 - 10) << "the refill and the pack, 10 gems each";
  EXPECT_EQ(e2e::SavedBalance(player, CurrencyType::SOFT), 50 + 300) << "the pack's coins";
  // The pack lifted the empty balance to 100 and the script then makes one more drop, which leaves
  // 99.
  EXPECT_EQ(e2e::SavedBalance(player, CurrencyType::ENERGY), 100 - 1) << "the pack's energy, one drop spent since";
  EXPECT_NE(output.find("ENERGY_REFILLED_HARD_CURRENCY"), std::string::npos);
  bool recorded = false;
  for (const auto& record : e2e::ReadSave<ShopSaveData>(saves.path(), "/shopData.dat").shopPackSaveDatas)
    recorded = recorded || (record && record->packID == "starter-pack");
  EXPECT_TRUE(recorded) << "the offer's window started when it was first made";
}
#endif

}  // namespace
