// The quest giver and its speech bubbles as the merge screen builds them: the slots' counts and
// ticks, the bubble that fits a quest, the delayed change of character and the idle roll.
#include <gtest/gtest.h>

#include "progression/quests/UIQuestGivingInMergingMenu.h"
#include "progression/quests/builders/QuestGiverBuilder.h"
#include "tests/progression/quests/QuestRoom.h"

namespace {

using namespace questtest;
using Quests::MergingNPCUIState;

class QuestGiver : public ::testing::Test {
 protected:
  QuestRoom room;
  Quests::UIQuestGivingInMergingMenu* giver = nullptr;
  Quests::WhimSpeechBubble* speech = nullptr;

  void SetUp() override {
    room.Start();
    auto* ui = engine::GameObject::Create("UI");
    ui->AddComponent<engine::RectTransform>();
    ui->AddComponent<engine::Canvas>();
    Quests::Builders::BuildQuestGiver(nullptr, ui->transform());
    giver = engine::FindObjectOfType<Quests::UIQuestGivingInMergingMenu>();
    speech = giver->whimSpeechBubble();
    room.t.Step();  // the bubbles join their slots when they start
  }
  Quests::UINPC* Character(const std::string& npc) {
    for (auto& c : giver->_ListOfNPCTemplateInstance)
      if (c->NPC()->ID == npc) return c.get();
    return nullptr;
  }
  std::shared_ptr<WhimQuestProgress> Record(const std::string& quest) {
    return Quests::QuestManager::NewRecord(room.QuestById(quest), QuestState::IN_PROGRESS);
  }
};

TEST_F(QuestGiver, ASlotCountsUntilItsItemIsCompleteAndTheCharacterShinesOnceForIt) {
  auto record = Wanting({{"flowers-2", 2}, {"bakery-1", 1}});
  record->WhimProgression[0]->QuantityObtained(1);
  record->WhimProgression[1]->QuantityObtained(1);
  int shines = 0;
  speech->DoubleBubble->OnPartTaskCompleted.Add([&] { ++shines; });
  speech->SetupItemsOnCorrectBubble(record, false, true);
  ASSERT_EQ(speech->currentBubble(), speech->DoubleBubble.get());
  auto& slots = speech->currentBubble()->_WhimSpeechBubbleItems;
  EXPECT_EQ(slots[0]->ItemCountText->text(), "1/2");
  EXPECT_FALSE(slots[0]->_TikIcon->activeSelf());
  EXPECT_TRUE(slots[1]->_TikIcon->activeSelf());
  EXPECT_FALSE(slots[1]->ItemCountText->gameObject()->activeSelf());
  // Without its picture loaded an item shows its name.
  EXPECT_EQ(slots[0]->ItemImage->sprite() ? std::string("picture") : slots[0]->ItemTextIfNoIcon->text(),
            slots[0]->ItemImage->sprite() ? "picture" : "Sprout");
  EXPECT_EQ(shines, 1);
  // Later checks of the same state do not shine again.
  speech->CheckStateOfItems(record, false);
  speech->SetupItemsOnCorrectBubble(record, false, true);
  EXPECT_EQ(shines, 1);
  room.t.RunFor(0.5);
  EXPECT_FALSE(speech->currentBubble()->GiveButton()->gameObject()->activeSelf());
  // Ready: the give button grows in and takes taps once grown.
  speech->SetupItemsOnCorrectBubble(record, true, true);
  EXPECT_TRUE(speech->currentBubble()->GiveButton()->gameObject()->activeSelf());
  EXPECT_FALSE(speech->currentBubble()->GiveButton()->IsInteractable());
  room.t.RunFor(0.5);
  EXPECT_TRUE(speech->currentBubble()->GiveButton()->IsInteractable());
}

TEST_F(QuestGiver, AQuestOfAnotherSizeHidesTheBubbleInUseBeforeItsOwnShows) {
  speech->SetupItemsOnCorrectBubble(Record("quest-W1-2"), false, true);  // one item
  ASSERT_EQ(speech->currentBubble(), speech->SingleBubble.get());
  EXPECT_TRUE(speech->SingleBubble->_Animator->GetBool("show"));
  speech->SetupItemsOnCorrectBubble(Record("quest-W1-1"), false, true);  // two items
  EXPECT_EQ(speech->currentBubble(), speech->DoubleBubble.get());
  EXPECT_FALSE(speech->SingleBubble->_Animator->GetBool("show"));
  EXPECT_TRUE(speech->DoubleBubble->_Animator->GetBool("show"));
  // Three wanted items fit no bubble: the one in use stays.
  speech->SetupItemsOnCorrectBubble(Wanting({{"flowers-1", 1}, {"flowers-2", 1}, {"flowers-3", 1}}), false, true);
  EXPECT_EQ(speech->currentBubble(), speech->DoubleBubble.get());
}

TEST_F(QuestGiver, OnlyTheLastOfTwoQuickRequestsChangesTheCharacterAfterItsDelay) {
  giver->BeforeQuestLoad();
  // The first character of a freshly opened screen comes after 0.1 s.
  giver->OnPrioritizedQuestSetted(Record("quest-W1-1"), false);
  room.t.RunFor(0.15);
  ASSERT_EQ(Character("npc-lama")->npcState(), MergingNPCUIState::SHOWN);
  EXPECT_EQ(speech->shownQuest()->_QuestID, room.NameOf("quest-W1-1"));

  giver->OnPrioritizedQuestSetted(Record("quest-W1-2"), false);  // the rabbit
  room.t.RunFor(0.2);
  giver->OnPrioritizedQuestSetted(Record("quest-W1-3"), false);  // the hamster
  room.t.RunFor(0.45);
  EXPECT_NE(Character("npc-hamster")->npcState(), MergingNPCUIState::SHOWN);
  room.t.RunFor(0.1);
  EXPECT_EQ(Character("npc-hamster")->npcState(), MergingNPCUIState::SHOWN);
  EXPECT_EQ(Character("npc-rabbit")->npcState(), MergingNPCUIState::HIDDEN);
  EXPECT_EQ(Character("npc-lama")->npcState(), MergingNPCUIState::HIDDEN);
  EXPECT_EQ(speech->shownQuest()->_QuestID, room.NameOf("quest-W1-3"));
  EXPECT_EQ(giver->SelectedNPC(), Character("npc-hamster"));
}

TEST_F(QuestGiver, TheIdleRollPicksIdleSleepingOrThinkingByItsThresholds) {
  const std::pair<int, const char*> cases[] = {{0, "idle2"},     {20, "idle2"},    {21, "sleeping"},
                                               {60, "sleeping"}, {61, "thinking"}, {99, "thinking"}};
  for (auto [roll, animation] : cases) EXPECT_STREQ(Quests::UINPC::AnimationForRoll(roll, 20, 60), animation) << roll;
}

}  // namespace
