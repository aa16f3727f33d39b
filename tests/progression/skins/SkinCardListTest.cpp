// The skins window's cards: which skins get a card and in what order, and what each card shows
// for the character on display.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/database/content/NPCSkins.h"
#include "core/save/records/SkinsData.h"
#include "progression/skins/SkinCardList.h"

namespace {

struct Skins {
  std::vector<std::unique_ptr<NPCSkins>> owned;
  std::vector<const NPCSkins*> regular, bonus;

  const NPCSkins* Make(const std::string& id, std::vector<const NPCSkins*>& into) {
    owned.push_back(std::make_unique<NPCSkins>());
    owned.back()->ID = id;
    into.push_back(owned.back().get());
    return owned.back().get();
  }
  Skins() {
    for (const char* id : {"classic", "summer", "winter", "sailor", "knight"}) Make(id, regular);
    for (const char* id : {"golden", "silver"}) Make(id, bonus);
  }
};

std::vector<std::string> Ids(const std::vector<SkinData>& cards) {
  std::vector<std::string> out;
  for (const auto& c : cards) out.push_back(c.NPCSkins->ID);
  return out;
}

TEST(SkinCards, OwnedSkinsComeFirstInTheOrderGainedThenTheRegularSkinsForSale) {
  Skins content;
  SkinsData skins;
  // Two bonus skins and two regular ones owned, gained in this order; an id the content lost.
  skins.npcSkinsID = {"golden", "winter", "gone-skin", "classic", "silver"};
  skins.mirelCurrentSkinID = "winter";
  skins.zaphelCurrentSkinID = "classic";

  const auto slots = SkinCardList::SkinsWithCards(content.regular, content.bonus, skins);
  ASSERT_EQ(slots.size(), 7u);
  EXPECT_EQ(slots[5]->ID, "golden");
  EXPECT_EQ(slots[6]->ID, "silver");

  const auto cards = SkinCardList::Cards(content.regular, content.bonus, skins, false);
  EXPECT_EQ(Ids(cards), (std::vector<std::string>{"golden", "winter", "classic", "silver", "summer", "sailor", "knight"}));
  ASSERT_EQ(cards.size(), slots.size());
  const SkinState expected[] = {SkinState::BOUGHT, SkinState::DRESSED, SkinState::BOUGHT, SkinState::BOUGHT,
                                SkinState::TOBUY,  SkinState::TOBUY,   SkinState::TOBUY};
  for (std::size_t i = 0; i < cards.size(); ++i) {
    EXPECT_EQ(cards[i].State, expected[i]) << cards[i].NPCSkins->ID;
    EXPECT_EQ(cards[i].WornByOther, cards[i].NPCSkins->ID == "classic") << cards[i].NPCSkins->ID;
  }

  // Shown the other way round, the other character's skin is the worn one.
  const auto zaphel = SkinCardList::Cards(content.regular, content.bonus, skins, true);
  EXPECT_EQ(zaphel[1].State, SkinState::BOUGHT);
  EXPECT_TRUE(zaphel[1].WornByOther);
  EXPECT_EQ(zaphel[2].State, SkinState::DRESSED);
}

TEST(SkinCards, ANewGameShowsTheDefaultSkinWornByBothAndABonusSkinNotOwnedGetsNoCard) {
  Skins content;
  SkinsData skins;
  skins.npcSkinsID = {"classic"};
  skins.mirelCurrentSkinID = "classic";
  skins.zaphelCurrentSkinID = "classic";
  EXPECT_EQ(SkinCardList::SkinsWithCards(content.regular, content.bonus, skins).size(), 5u);
  const auto cards = SkinCardList::Cards(content.regular, content.bonus, skins, false);
  ASSERT_EQ(cards.size(), 5u);
  EXPECT_EQ(cards[0].NPCSkins->ID, "classic");
  EXPECT_EQ(cards[0].State, SkinState::DRESSED);
  EXPECT_TRUE(cards[0].WornByOther);
  for (std::size_t i = 1; i < cards.size(); ++i) EXPECT_EQ(cards[i].State, SkinState::TOBUY);
}

// An id saved twice must not give more cards than there are slots.
TEST(SkinCards, AnIdSavedTwiceGivesOneCard) {
  Skins content;
  SkinsData skins;
  skins.npcSkinsID = {"classic", "summer", "classic"};
  const auto cards = SkinCardList::Cards(content.regular, content.bonus, skins, false);
  EXPECT_EQ(Ids(cards), (std::vector<std::string>{"classic", "summer", "winter", "sailor", "knight"}));
}

}  // namespace
