// The skins window on a new game: its cards, putting skins on either character, and purchases
// announced by the shop (at once, or later for a rewarded ad).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ShopActions.h"
#include "core/database/content/NPCSkins.h"
#include "core/database/content/ShopItem.h"
#include "engine/core/Templates.h"
#include "progression/skins/SkinLinks.h"
#include "progression/skins/SkinLook.h"
#include "progression/skins/UIDresserPopup.h"
#include "progression/skins/UISkin.h"
#include "progression/skins/UI_SkinsPanel.h"
#include "progression/skins/builders/SkinsWindow.h"
#include "tests/progression/GameRoomFixture.h"

namespace {

using gameroom_test::GameRoom;

// A new game with the skins window built; the shop sells whatever is asked and announces a
// purchase only when the test says so (as a rewarded ad does).
struct SkinsRoom : GameRoom {
  // Points at the component on the instantiated window. The constructor fills it, so a test can
  // use it from its first line.
  UI_SkinsPanel* panel = nullptr;
  std::vector<std::string> bought;  // shop item ids, per buy call
  // The canBuyItem link reads this on each call, so a test may change it after the room is built.
  bool canBuy = true;

  // The order matters: the links are replaced before the window exists, so Init and later taps
  // meet the test's shop, and the templates are registered before Instantiate looks one up by
  // name. The link lambdas hold this room's address, so they are valid only while the room lives.
  SkinsRoom() {
    Clock();
    SetUp();
    SkinLinks& links = SkinLinks::Current();
    links.canBuyItem = [this](const ShopItem*) { return canBuy; };
    // Records the item and announces nothing. The purchase therefore stays pending until the test
    // invokes OnShopItemBought with the same id, which lets a test choose the order in which the
    // purchases finish.
    links.buyShopItem = [this](const ShopItem* item) { bought.push_back(item->itemID()); };
    links.setUpPriceButton = [](engine::GameObject*, const ShopItem*, bool) {};
    links.registerSkinsPanel = [](engine::GameObject*) {};
    Skins::Builders::RegisterSkinTemplates(engine::Engine::Current());
    panel = engine::Instantiate(Skins::Builders::kSkinsWindow)->GetComponent<UI_SkinsPanel>();
    panel->Init();
  }
  // Looks a card up by the skin it holds now, not by position. Empty cards are skipped, and an id
  // that no card holds gives nullptr.
  UISkin* Card(const std::string& id) {
    for (const auto& card : panel->uiSkins)
      if (card && card->NpcSkin() && card->NpcSkin()->ID == id) return card.get();
    return nullptr;
  }
  // Searches the regular skins, then the bonus ones, and gives nullptr for an unknown id.
  const NPCSkins* Skin(const std::string& id) {
    for (const auto& list : {SkinLook::RegularSkins(), SkinLook::BonusSkins()})
      for (const NPCSkins* skin : list)
        if (skin->ID == id) return skin;
    return nullptr;
  }
  // Reads the save file at each call. Call it again after every step, since an object from an
  // earlier call does not show later writes.
  std::shared_ptr<SkinsData> Saved() { return File<SkinsData>("/skinsData.dat"); }
  // Adds the skin straight to the save data, without a shop call, a pending purchase or the
  // effect.
  void Own(const std::string& id) { Prefs().skinsData()->TryAddSkin(id); }
};

TEST(SkinsPanel, ANewGameShowsTheDefaultSkinWornByBothAndTheOthersForSale) {
  SkinsRoom room;
  // An assertion that stops the test, because the lines below index into the list.
  ASSERT_EQ(room.panel->uiSkins.size(), 4u);
  EXPECT_EQ(room.panel->uiSkins[0]->NpcSkin()->ID, "skin-classic");
  EXPECT_EQ(room.panel->uiSkins[0]->State(), SkinState::DRESSED);
  EXPECT_TRUE(room.panel->uiSkins[0]->zaphelHead->activeSelf()) << "Zaphel wears it too";
  EXPECT_FALSE(room.panel->uiSkins[0]->mirelHead->activeSelf());
  EXPECT_TRUE(room.panel->uiSkins[0]->dressedState->activeSelf());
  for (const char* id : {"skin-spring", "skin-summer", "skin-winter"}) {
    ASSERT_NE(room.Card(id), nullptr) << id;
    EXPECT_EQ(room.Card(id)->State(), SkinState::TOBUY);
    EXPECT_TRUE(room.Card(id)->toBuyState->activeSelf());
    EXPECT_FALSE(room.Card(id)->zaphelHead->activeSelf());
  }
  // The spring skin costs nothing: it is the one the skins tutorial points at.
  EXPECT_EQ(room.panel->FirstSkinBuyButton(), room.Card("skin-spring")->BuyButton());
  EXPECT_EQ(room.panel->skeletonAnimation->Skin(), "classic");

  // The window opens on Mirel, so the heads on a card mark the other wearer. After the switch the
  // shared default skin is still DRESSED, but the head shown changes from Zaphel's to Mirel's.
  room.panel->OnCharacterBtnClicked();
  EXPECT_TRUE(room.panel->isZaphel);
  EXPECT_EQ(room.panel->uiSkins[0]->State(), SkinState::DRESSED);
  EXPECT_TRUE(room.panel->uiSkins[0]->mirelHead->activeSelf());
  EXPECT_FALSE(room.panel->uiSkins[0]->zaphelHead->activeSelf());
}

TEST(SkinsPanel, ASkinTheOtherCharacterWearsMovesOnlyAfterTheDresserAsks) {
  SkinsRoom room;
  room.Own("skin-summer");
  room.panel->TryWearNewSkin(room.Skin("skin-summer"));  // Mirel
  room.panel->OnCharacterBtnClicked();                    // Zaphel, still in the default skin
  UIDresserPopup* dresser = room.panel->uiDresserPopup.get();
  EXPECT_FALSE(dresser->gameObject()->activeSelf()) << "the default skin is worn by both without asking";

  // Mirel wears summer now, so the same call that dressed her at once opens the dresser instead.
  // Its text is for the present wearer, not for the one who asks.
  room.panel->TryWearNewSkin(room.Skin("skin-summer"));
  ASSERT_TRUE(dresser->gameObject()->activeSelf());
  EXPECT_TRUE(dresser->mirelText->activeSelf());
  EXPECT_FALSE(dresser->zaphelText->activeSelf());
  EXPECT_EQ(room.Saved()->zaphelCurrentSkinID, "skin-classic") << "nothing changes before the answer";

  // Accepting changes both characters: Zaphel takes summer and Mirel falls back to the default
  // skin, which both may wear. The window is still on Zaphel, so the classic card shows Mirel's
  // head.
  dresser->OnPutOnClicked();
  EXPECT_FALSE(dresser->gameObject()->activeSelf());
  EXPECT_EQ(room.Saved()->zaphelCurrentSkinID, "skin-summer");
  EXPECT_EQ(room.Saved()->mirelCurrentSkinID, "skin-classic");
  EXPECT_EQ(room.panel->skeletonAnimation->Skin(), "summer");
  EXPECT_EQ(room.Card("skin-summer")->State(), SkinState::DRESSED);
  EXPECT_TRUE(room.Card("skin-classic")->mirelHead->activeSelf());
}

TEST(SkinsPanel, EachPurchaseGrantsTheSkinItWasStartedForWithOneListenerAtATime) {
  SkinsRoom room;
  // Taken after the room is built, so listeners added by the rest of the game do not affect the
  // comparisons below.
  const std::size_t listeners = ShopActions::OnShopItemBought.Count();
  // Two taps on summer and one on winter before any ad ends.
  room.Card("skin-summer")->OnBuyClicked();
  room.Card("skin-summer")->OnBuyClicked();
  room.Card("skin-winter")->OnBuyClicked();
  // Shop item ids are written with an underscore and skin ids with a hyphen: buying skin_summer
  // grants skin-summer. The repeated tap makes a shop call of its own.
  EXPECT_EQ(room.bought, (std::vector<std::string>{"skin_summer", "skin_summer", "skin_winter"}));
  EXPECT_EQ(ShopActions::OnShopItemBought.Count(), listeners + 1);
  EXPECT_EQ(room.panel->buySkinParticle->playCount(), 3);

  // An id that matches no pending purchase grants nothing and leaves the three pending ones
  // waiting.
  ShopActions::OnShopItemBought.Invoke("energy_refill_1");  // someone else's purchase
  EXPECT_EQ(room.Saved()->npcSkinsID, (std::vector<std::string>{"skin-classic"}));

  // Summer was paid first: it is granted although winter was tapped last.
  ShopActions::OnShopItemBought.Invoke("skin_summer");
  EXPECT_EQ(room.Saved()->npcSkinsID, (std::vector<std::string>{"skin-classic", "skin-summer"}));
  EXPECT_EQ(room.Saved()->mirelCurrentSkinID, "skin-summer");
  // Summer is owned already, so the saved list gains no duplicate, yet this announcement still
  // uses up its pending entry. That is why two summer taps need two announcements before the
  // pending list is empty.
  ShopActions::OnShopItemBought.Invoke("skin_summer");  // the second tap's ad
  ShopActions::OnShopItemBought.Invoke("skin_winter");
  EXPECT_EQ(room.Saved()->npcSkinsID, (std::vector<std::string>{"skin-classic", "skin-summer", "skin-winter"}));
  EXPECT_EQ(room.Saved()->mirelCurrentSkinID, "skin-winter");
  EXPECT_EQ(room.Card("skin-winter")->State(), SkinState::DRESSED);
  EXPECT_TRUE(room.panel->PendingPurchases().empty());
  EXPECT_EQ(ShopActions::OnShopItemBought.Count(), listeners) << "the window stops listening once nothing is pending";
}

TEST(SkinsPanel, ASkinThePlayerCannotPayForOnlyPlaysTheEffect) {
  SkinsRoom room;
  room.canBuy = false;
  const std::size_t listeners = ShopActions::OnShopItemBought.Count();
  // The refusal comes before any shop call: the effect plays once, but no item is recorded, no
  // listener is added and no skin stays selected for a later announcement to grant.
  room.Card("skin-winter")->OnBuyClicked();
  EXPECT_TRUE(room.bought.empty());
  EXPECT_EQ(room.panel->buySkinParticle->playCount(), 1);
  EXPECT_EQ(ShopActions::OnShopItemBought.Count(), listeners);
  EXPECT_EQ(room.panel->_selectedNpcSkin, nullptr);
}

}  // namespace
