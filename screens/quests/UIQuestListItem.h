#pragma once
// Quests::UIQuestListItem: one row of the quest list - the wanted items with their counts, the
// rewards, the pin button and the reward button that hands a ready quest in from the list. While
// the town must be built first, the row asks for that instead.
#include <memory>
#include <string>
#include <vector>

#include "core/database/AudioType.h"
#include "core/save/records/Reward.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/quests/UIQuestListCells.h"

class ItemManager;
class WhimQuestProgress;

namespace Quests {

class UIQuestList;

struct QuestRewardTypeTemplate {
  Rewards::RewardType _RewardType = Rewards::RewardType::ITEM;
  std::string _SceneObject;  // the cell's template key
};

class UIQuestListItem : public engine::Component {
 public:
  static constexpr const char* kFlyingSortingLayer = "Tile";
  static constexpr int kFlyingSortingOrder = 5;

  std::string _UIQuestList_ItemToObtainTemplate;
  engine::Ref<engine::RectTransform> _ParentUIQuestList_ItemToObtain;
  std::vector<engine::Ref<UIQuestList_ItemToObtain>> _UIQuestList_ItemsToObtain;
  engine::Ref<engine::RectTransform> _ParentForUIQuestRewards;
  std::vector<QuestRewardTypeTemplate> _QuestRewardTypesTemplates;
  std::vector<engine::Ref<UIQuestOnListRewardItem>> _UIQuestList_RewardsToObtain;
  std::shared_ptr<WhimQuestProgress> _AttachedProgress;
  engine::Ref<engine::Button> _pinButton;
  AudioType _PinButtonClicked = AudioType::Klikniecie_pinezki_quest;
  engine::Ref<engine::GameObject> _mainContent;
  engine::Ref<engine::GameObject> _cityBuildContent;
  engine::Ref<engine::Button> _GetRewardButton;
  engine::Ref<engine::Image> _PinnedButtonImage;
  engine::SpritePtr _PinnedSprite;
  engine::SpritePtr _UnpinnedSprite;
  engine::Ref<engine::GameObject> _BackgroundSelectedQuest;
  bool _IsSetted = false;
  engine::Ref<UIQuestList> _UIQuestList;
  engine::Ref<engine::RectTransform> NPC_SlotToMoveItems;
  engine::Ref<engine::Image> _NPCImage;
  std::vector<engine::Ref<ItemManager>> _ItemsCommingToCompletion;

  const std::shared_ptr<WhimQuestProgress>& AttachedProgress() const { return _AttachedProgress; }
  engine::Button* pinButton() const { return _pinButton.get(); }
  engine::Button* getRewardButton() const { return _GetRewardButton.get(); }
  bool IsSetted() const { return _IsSetted; }

  void SetupQuest(const std::shared_ptr<WhimQuestProgress>& record);
  void OnShouldRefreshQuestStatus();
  void OnPinButtonClicked();
  void OnGetRewardButtonClicked();
  void ShowTownUI();

 private:
  void RefreshPinAndReward();
  void OnItemMoveCompleted(ItemManager* item);
  const std::string* TemplateFor(Rewards::RewardType type) const;
};

}  // namespace Quests
