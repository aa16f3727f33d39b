// The quest-reward and level-up popups as the game builds them, on the shipped content.
#include "screens/rewards/UIPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/bagbar/UIBag.h"
#include "core/GameAction.h"
#include "core/database/content/NPC.h"
#include "core/database/content/PlayerLevels.h"
#include "core/localization/Localization.h"
#include "engine/core/Templates.h"
#include "engine/ui/Text.h"
#include "engine/ui/Canvas.h"
#include "screens/rewards/RewardPopupTemplates.h"
#include "screens/rewards/UIMovingText.h"
#include "screens/rewards/UIPopupPlayerLevelUp_RewardItem.h"
#include "screens/rewards/builders/RewardPopupBuilders.h"
#include "screens/ui/UIButton.h"
#include "tests/screens/collection/CollectionBookFixture.h"

namespace {

using UI::UIPopup;
using UI::UIPopupPlayerLevelUp_RewardItem;

// The constructor registers the popup templates on the fixture's engine before a test body runs,
// because Create finds the popups by template key.
struct RewardPopups : collectiontest::BookFixture {
  RewardPopups() { UI::Builders::RegisterRewardPopupTemplates(*e); }

  // Gives null both when the key yields no object and when the object carries no UIPopup. Only the
  // first test asserts on the result; the others use it straight away, so a broken template
  // crashes them instead of failing an expectation.
  static UIPopup* Create(const char* key) {
    engine::GameObject* go = engine::Instantiate(key, nullptr);
    return go ? go->GetComponent<UIPopup>() : nullptr;
  }

  // A bag slot at the bottom of the screen holding `bagId` in the player record.
  UIBag* Slot(const char* bagId) {
    auto* go = Box("Slot", canvasObject->transform(), 440, 300, 200, 200);
    auto* icon = Box("BagIcon", go->transform(), 20, 20, 160, 160);
    auto* slot = go->AddComponent<UIBag>();
    slot->_BagIconImage = icon->GetComponent<engine::Image>();
    // The slot gets a player record built by hand, so a test decides which bag the slot holds
    // regardless of the item it hands to the popup.
    auto saved = std::make_shared<PlayerData::UIItemBagSlot>();
    saved->_BagItemID = bagId;
    slot->_AttachedUIItemBagSlot = saved;
    return slot;
  }

  // A null `itemId` leaves the reward without an item, which is how the currency reward in the
  // level-up test is made.
  static Rewards::Reward Paying(Rewards::RewardType type, const char* itemId) {
    Rewards::Reward reward;
    reward._Type = type;
    reward._ItemToGive = itemId ? ItemById(itemId) : nullptr;
    return reward;
  }

  static const PlayerLevelParameters* Row(int level) {
    return GameData::Instance()->DatabaseReferences->PlayerLevels()->Find(level);
  }

  // Calls the popup's handler directly, with no event system or raycast in between. These tests
  // therefore cover what the popup does with a tap, not whether a tap reaches it.
  void Tap(UIPopup* popup) {
    engine::PointerEventData data;
    popup->OnPointerDown(data);
  }
  // Counts over the whole log, not since the last call. A test that expects a new error must take
  // the count beforehand and compare the difference.
  int Errors(const std::string& text) {
    int n = 0;
    for (const auto& line : e.log().Lines())
      if (line.level == engine::LogLevel::Error && line.text.find(text) != std::string::npos) ++n;
    return n;
  }
};

TEST_F(RewardPopups, ANewBagShowsItselfAndAnUpgradeShowsTheBiggerBagItNowIs) {
  struct Case {
    bool isNew;
    const char* shown;
    const char* text;
    bool badge;
  };
  // The order of the cases matters. Both passes share one player record, and the upgrade puts
  // bag-flowers-2 in the book, so running it first would break the new-bag case, which expects
  // that bag to be absent.
  for (const Case& c : {Case{true, "bag-flowers-1", "YOU_GOT_NEW_GENERATOR", false},
                        Case{false, "bag-flowers-2", "YOU_GOT_UPGRADE", true}}) {
    SCOPED_TRACE(c.text);
    UIBag* slot = Slot(c.shown);
    UIPopup* popup = Create(UI::RewardPopupTemplates::QuestReward);
    ASSERT_NE(popup, nullptr);
    // Both cases pass bag-flowers-1. In the upgrade the slot already holds bag-flowers-2, so the
    // picture must be the bigger bag while the header keeps the name of the bag passed in.
    popup->SetupQuestRewardType(ItemById("bag-flowers-1"), {slot, c.isNew}, nullptr);
    e.Step();
    EXPECT_EQ(popup->_ItemImage->sprite(), ItemById(c.shown)->Icon());
    EXPECT_EQ(popup->_HeaderDescriptionText->text(), Localization::GetTranslation(ItemById("bag-flowers-1")->Name));
    EXPECT_EQ(popup->_DescriptionInsideText->text(), Localization::GetTranslation(c.text));
    EXPECT_EQ(popup->_UpgradeImage->activeSelf(), c.badge);
    // The bigger bag is in the book from the moment the player sees it.
    EXPECT_EQ(Collection::CollectionRecord::HoldsItem(record(), ItemById("bag-flowers-2")), !c.isNew);
    // The popup is destroyed without a tap, so no flight starts, and the extra step clears both
    // objects before the next case builds its own.
    engine::Object::Destroy(popup->gameObject());
    engine::Object::Destroy(slot->gameObject());
    e.Step();
  }
}

TEST_F(RewardPopups, TheFirstTapFliesTheBagToItsSlotWhichThenShowsItBeforeThePopupGoes) {
  UIBag* slot = Slot("bag-flowers-1");
  UIPopup* popup = Create(UI::RewardPopupTemplates::QuestReward);
  // The reference turns false once the popup is destroyed, while the raw pointer would dangle.
  // After the flight only `alive` may be asked.
  engine::Ref<UIPopup> alive(popup);
  std::vector<std::string> order;
  popup->SetupQuestRewardType(ItemById("bag-flowers-1"), {slot, true}, [&](UIBag* arrived) {
    EXPECT_EQ(arrived, slot);
    order.push_back(alive ? "arrived" : "arrived after the popup went");
  });
  GameAction::NewBagAdded.Add([&](UIBag* bag) {
    EXPECT_EQ(bag, slot);
    order.push_back("NewBagAdded");
  });
  e.RunFor(0.5);

  Tap(popup);
  Tap(popup);  // a second quick tap changes nothing
  engine::Ref<engine::Image> picture(popup->_ItemImage.get());
  ASSERT_TRUE(picture);
  // No frame has run since the taps, so the picture must move under the slot's icon within the tap
  // itself.
  EXPECT_EQ(picture->transform()->parent(), slot->_BagIconImage->transform());
  e.RunFor(0.5);
  EXPECT_TRUE(order.empty()) << "the bag lands after its flight";
  EXPECT_TRUE(alive);
  e.RunFor(1);
  // Comparing the whole list checks the order and also that the second tap did not cause a second
  // landing. The landing falls between 0.5 and 1.5 s after the tap.
  EXPECT_EQ(order, (std::vector<std::string>{"arrived", "NewBagAdded"}));
  EXPECT_FALSE(alive);
  EXPECT_FALSE(picture) << "the flown picture goes; the slot shows its own bag";
  EXPECT_TRUE(slot->_BagIconImage);
}

TEST_F(RewardPopups, ASlotThatGoesMidFlightStillTakesThePopupAway) {
  UIBag* slot = Slot("bag-flowers-1");
  UIPopup* popup = Create(UI::RewardPopupTemplates::QuestReward);
  engine::Ref<UIPopup> alive(popup);
  int arrived = 0, announced = 0;
  popup->SetupQuestRewardType(ItemById("bag-flowers-1"), {slot, true}, [&](UIBag*) { ++arrived; });
  GameAction::NewBagAdded.Add([&](UIBag*) { ++announced; });
  e.Step();
  Tap(popup);
  e.RunFor(0.3);
  // The flying picture is by now a child of the slot's icon and goes with it, so the popup cannot
  // count on the flight finishing to remove itself.
  engine::Object::Destroy(slot->gameObject());  // the merge screen closed
  e.RunFor(0.5);
  EXPECT_FALSE(alive) << "a popup left at alpha 0 would swallow every tap";
  EXPECT_EQ(arrived, 0);
  EXPECT_EQ(announced, 0);
}

TEST_F(RewardPopups, ALevelUpShowsTheLevelThenOneItemPerChestThenTheCharacter) {
  // The player's level differs from the row's on purpose: the text must read 12, from the player
  // data, not 6.
  prefs->playerData()->_Level = 12;
  const PlayerLevelParameters* row = Row(6);  // levels the llama up
  ASSERT_TRUE(row && row->IsLevelingUpNPC());
  UIPopup* popup = Create(UI::RewardPopupTemplates::LevelUp);
  popup->SetupLevelRewardType({Paying(Rewards::RewardType::ITEM, "chest-coins"),
                               Paying(Rewards::RewardType::CURRENCY, nullptr),
                               Paying(Rewards::RewardType::ITEM, "flowers-1")},
                              row);
  e.Step();
  EXPECT_EQ(popup->_LevelText->text(), "12");
  EXPECT_EQ(Errors("Different types of reward than RewardType.ITEM ItemType.CHEST is not managed by script!"), 2);
  const auto& items = popup->_UIPopupPlayerLevelUp_RewardItems;
  // Three rewards go in, the currency and the plain item are each refused with an error, and the
  // row's character adds one: 3 - 2 + 1 = 2.
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->_LevelRewardPopupType, UI::LevelRewardPopupType::CURRENCY_CHEST);
  EXPECT_EQ(items[0]->_Image->sprite(), ItemById("chest-coins")->Icon());
  EXPECT_FALSE(items[0]->_ArrowUp->activeSelf());
  EXPECT_EQ(items[1]->_LevelRewardPopupType, UI::LevelRewardPopupType::NPC_LEVELING_UP);
  EXPECT_EQ(items[1]->_Image->sprite(), row->NPCToLevelUp()->Icon());
  EXPECT_TRUE(items[1]->_ArrowUp->activeSelf());
  EXPECT_EQ(items[1]->transform()->parent(), popup->_ParentForRewards->transform());

  // A level without chests or a character still shows the level, with no items.
  prefs->playerData()->_Level = 105;
  // This sets up the same popup again, so the two items of the first set-up must be cleared, not
  // kept or added to.
  popup->SetupLevelRewardType({}, Row(2));
  e.Step();
  EXPECT_EQ(popup->_LevelText->text(), "105");
  EXPECT_TRUE(popup->_UIPopupPlayerLevelUp_RewardItems.empty());
}

TEST_F(RewardPopups, ClosingALevelUpTellsTheScreensOnceAndFadesThePopupAway) {
  std::vector<bool> shown;
  GameAction::OnLevelUpPopupShowHide.Add([&](bool value) { shown.push_back(value); });
  UIPopup* popup = Create(UI::RewardPopupTemplates::LevelUp);
  engine::Ref<UIPopup> alive(popup);
  popup->SetupLevelRewardType({Paying(Rewards::RewardType::ITEM, "chest-coins"), Paying(Rewards::RewardType::ITEM, "chest-gems")},
                              Row(2));
  e.RunFor(0.5);
  Tap(popup);
  Tap(popup);
  // Checked before any frame runs: the first tap sends the event at once and the second sends
  // nothing.
  EXPECT_EQ(shown, (std::vector<bool>{false}));
  e.RunFor(0.1);
  // The list keeps its entry after the item is destroyed; the entry just reads as null, so index 0
  // is still valid here.
  EXPECT_TRUE(popup->_UIPopupPlayerLevelUp_RewardItems[0] == nullptr) << "the chests leave as closing starts";
  EXPECT_TRUE(alive) << "the popup itself fades first";
  e.RunFor(0.5);
  EXPECT_FALSE(alive);
  EXPECT_EQ(shown.size(), 1u);
}

TEST_F(RewardPopups, AChestHeadsForTheBackToMergeButtonAndWithoutOneGoesWithThePopup) {
  for (bool withButton : {true, false}) {
    SCOPED_TRACE(withButton ? "with the button" : "without the button");
    engine::GameObject* button = nullptr;
    if (withButton) {
      button = Box("MergeButton", canvasObject->transform(), 700, 200, 240, 200);
      button->AddComponent<UI::UIButton>()->SetType(UI::UIButtonType::BACK_TO_MERGING_GRID);
    }
    // Taken before the popup is built, since the missing button is reported during set-up or the
    // first step, well before closing.
    const int missing = Errors("No UIButton Back to merging grid found");
    UIPopup* popup = Create(UI::RewardPopupTemplates::LevelUp);
    popup->SetupLevelRewardType({Paying(Rewards::RewardType::ITEM, "chest-coins")}, Row(2));
    e.Step();
    EXPECT_EQ(Errors("No UIButton Back to merging grid found"), missing + (withButton ? 0 : 1));
    UIPopupPlayerLevelUp_RewardItem* chest = popup->_UIPopupPlayerLevelUp_RewardItems.at(0).get();
    engine::Ref<engine::Image> picture(chest->_Image.get());
    // Called on the chest alone, so the popup does not start closing and its fade cannot affect
    // what is checked.
    chest->OnPopupClosing();
    if (withButton) {
      EXPECT_EQ(picture->transform()->parent(), button->transform());
      // The picture takes on the size of the button it heads for, 240 by 200 as built above.
      EXPECT_EQ(picture->GetComponent<engine::RectTransform>()->sizeDelta(), (engine::Vec2{240, 200}));
    } else {
      EXPECT_EQ(picture->transform()->parent(), chest->transform());
    }
    e.Step();
    EXPECT_FALSE(picture);
    engine::Object::Destroy(popup->gameObject());
    // The button must be gone before the second pass, or the chest would find it and the
    // missing-button error would not appear.
    if (button) engine::Object::Destroy(button);
    e.Step();
  }
}

TEST_F(RewardPopups, ASetUpMeantForTheOtherPopupIsIgnored) {
  UIPopup* levelUp = Create(UI::RewardPopupTemplates::LevelUp);
  levelUp->SetupQuestRewardType(ItemById("bag-flowers-1"), {Slot("bag-flowers-1"), false}, nullptr);
  EXPECT_FALSE(levelUp->_AssociatedUIBag);
  EXPECT_FALSE(Collection::CollectionRecord::HoldsItem(record(), ItemById("bag-flowers-2")));
  UIPopup* quest = Create(UI::RewardPopupTemplates::QuestReward);
  // On a level-up popup this chest and row 6 would give two items, the chest and the character, so
  // an empty list shows the call did nothing.
  quest->SetupLevelRewardType({Paying(Rewards::RewardType::ITEM, "chest-coins")}, Row(6));
  EXPECT_TRUE(quest->_UIPopupPlayerLevelUp_RewardItems.empty());
}

TEST_F(RewardPopups, ASlotsFloatingWordRisesFadesAndGoesAway) {
  auto* slot = engine::GameObject::Create("Slot", canvasObject->transform());
  slot->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 200});
  engine::GameObject* go = engine::Instantiate(UIBag::kLuckyTextTemplate, slot->transform());
  ASSERT_NE(go, nullptr);
  engine::Ref<engine::GameObject> word(go);
  EXPECT_EQ(go->GetComponent<engine::Canvas>()->sortingLayerName(), "Tile");
  EXPECT_EQ(go->GetComponentInChildren<engine::Text>()->text(), Localization::GetTranslation("LUCKY_DROP"));
  // The extra 0.05 s shows that the rise stops: a word still climbing at 50 a second would be at
  // 52.5, outside the tolerance of 1.
  e.RunFor(1.05);
  EXPECT_NEAR(go->transform()->localPosition().y, 50, 1) << "50 units at 50 a second";
  // The checks at 1.35 s and 1.65 s bracket the 1.5 s lifetime, leaving room for the frame length
  // on both sides.
  e.RunFor(0.3);
  EXPECT_TRUE(word);
  e.RunFor(0.3);
  EXPECT_FALSE(word) << "gone 1.5 s after it starts";
}

}  // namespace
