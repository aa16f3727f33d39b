#pragma once
// Quests::WhimSpeechBubble: the speech bubble over the quest giver. It shows what the prioritized
// quest wants in a one- or two-slot bubble, or asks for the town to be built, and hands the quest
// in from its give button: the wanted items leave the grid and fly into the character.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "progression/quests/Bubble.h"

class ItemManager;
class WhimQuestProgress;

namespace Quests {

class UIQuestGivingInMergingMenu;

class WhimSpeechBubble : public engine::Component {
 public:
  static constexpr const char* kFlyingSortingLayer = "Tile";
  static constexpr int kFlyingSortingOrder = 99;

  engine::Ref<UIQuestGivingInMergingMenu> _UIQuestGivingMerginMenu;
  engine::Ref<engine::RectTransform> NPC_SlotToMoveItems;
  engine::Ref<engine::RectTransform> uiStarsCounter;
  engine::Ref<BubbleBuildCity> _BubbleBuildCity;
  engine::Ref<Bubble> SingleBubble;
  engine::Ref<Bubble> DoubleBubble;
  std::vector<engine::Ref<ItemManager>> _ItemsCommingToCompletion;
  engine::Ref<Bubble> CurrentBubble;
  std::shared_ptr<WhimQuestProgress> _PrioritzedWhimQuestProgress;

  Bubble* currentBubble() const { return CurrentBubble.get(); }
  const std::shared_ptr<WhimQuestProgress>& shownQuest() const { return _PrioritzedWhimQuestProgress; }

  void Start() override;
  void OnDestroy() override;

  // Shows `record` in the bubble that fits its wanted items (the same record: its slots again),
  // then turns the give button on when `ready`.
  void SetupItemsOnCorrectBubble(const std::shared_ptr<WhimQuestProgress>& record, bool ready, bool show);
  // The current bubble's slots again from the shown record.
  void CheckStateOfItems(const std::shared_ptr<WhimQuestProgress>& record, bool ready);
  void ShowHideCurrentBubble(bool value);
  void ShowBuildCityBubble();
  void ChangeGiveButtonState(bool state, bool immediately);
  // The give button: hands the shown quest in.
  void OnGiveButtonClicked();
  // The build-city bubble's button.
  void ShowTownUI();

 private:
  void OnItemMoveCompleted(ItemManager* item);
  engine::RectTransform* StarsCounter();
  void QuestPartCompleted();
};

}  // namespace Quests
