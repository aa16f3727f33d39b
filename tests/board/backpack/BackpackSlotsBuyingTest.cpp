// The buy buttons of the backpack's slot on sale: the button of the slot's currency shows its
// price and can be pressed only while the player can pay; a purchase opens the slot, saves and
// moves the offer to the next locked slot.
#include "tests/board/backpack/BackpackFixture.h"

namespace boardtest {
namespace {

class BackpackSlotsBuying : public BackpackFixture {
 protected:
  Backpack::UI::BackpackSlotsBuying* buying() const { return backpack->backpackSlotsBuying(); }
  engine::Button* coins() const { return buying()->BuySlotForSoftButton.get(); }
  engine::Button* gems() const { return buying()->BuySlotForHardButton.get(); }
  bool Shown(engine::Button* b) const { return b->gameObject()->activeSelf(); }
  void Press(engine::Button* b) {
    Finger().Tap(*b->gameObject());
    t.Steps(4);
  }
};

TEST_F(BackpackSlotsBuying, TheExactPriceBuysTheSlotAndTheNextOfferShowsItsOwnCurrency) {
  balance[CurrencyType::SOFT] = 5;
  Open();
  ASSERT_TRUE(Shown(coins()));
  EXPECT_FALSE(Shown(gems()));
  EXPECT_TRUE(coins()->interactable());
  EXPECT_EQ(buying()->_SoftPriceText->text(), "5");

  Press(coins());
  EXPECT_EQ(balance[CurrencyType::SOFT], 0);
  EXPECT_EQ(S(2, 0)->TileState(), BackpackGridTileState::EMPTY);
  EXPECT_TRUE(S(0, 1)->IsNextToUnlock());
  // The next slot costs 3 gems, which the player does not have.
  EXPECT_FALSE(Shown(coins()));
  ASSERT_TRUE(Shown(gems()));
  EXPECT_EQ(buying()->_HardPriceText->text(), "3");
  EXPECT_FALSE(gems()->interactable());
  auto saved = SavedBackpack();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->FindRow({2, 0})->_State, BackpackGridTileState::EMPTY);
  EXPECT_TRUE(saved->FindRow({0, 1})->_IsNextToUnlock);

  // Gems arriving make the button pressable once the counters are told.
  balance[CurrencyType::HARD] = 3;
  GameAction::CurrencyUIShouldRefresh.Invoke(CurrencyType::HARD);
  EXPECT_TRUE(gems()->interactable());
}

TEST_F(BackpackSlotsBuying, OneCoinShortShowsTheButtonButAPressBuysNothing) {
  balance[CurrencyType::SOFT] = 4;
  Open();
  ASSERT_TRUE(Shown(coins()));
  EXPECT_FALSE(coins()->interactable());
  buying()->OnBuySlotClicked();
  EXPECT_EQ(balance[CurrencyType::SOFT], 4);
  EXPECT_EQ(S(2, 0)->TileState(), BackpackGridTileState::LOCKED);
  EXPECT_TRUE(S(2, 0)->IsNextToUnlock());
}

TEST_F(BackpackSlotsBuying, APriceInAnotherCurrencyLeavesTheButtonsAndNothingLeftHidesBoth) {
  balance[CurrencyType::SOFT] = 100;
  balance[CurrencyType::HARD] = 100;
  Open();
  // (2, 0) for coins, (0, 1) for gems, (1, 1) for coins; then (2, 1) is priced in stars.
  for (int i = 0; i < 3; ++i) buying()->OnBuySlotClicked();
  ASSERT_TRUE(S(2, 1)->IsNextToUnlock());
  EXPECT_TRUE(Shown(coins())) << "the buttons stay as the last coin offer left them";
  EXPECT_FALSE(Shown(gems()));
  buying()->OnBuySlotClicked();
  EXPECT_EQ(S(2, 1)->TileState(), BackpackGridTileState::LOCKED) << "the player has no stars to pay with";

  // With the stars slot opened some other way, the last row sells for coins until none is left.
  ASSERT_TRUE(backpack->UnlockSlot());
  for (int i = 0; i < 3; ++i) buying()->OnBuySlotClicked();
  EXPECT_EQ(balance[CurrencyType::SOFT], 100 - 5 - 7 - 27);
  EXPECT_FALSE(Shown(coins()));
  EXPECT_FALSE(Shown(gems()));
}

}  // namespace
}  // namespace boardtest
