#pragma once
// UI::UIPopup: the celebration popups. A quest-reward popup shows the generator bag a quest
// has just given and, on the first tap, flies its picture into the slot of the bag bar that
// holds it; a level-up popup shows the level just reached with one item per chest it pays and
// one for a character that levels up with it, and fades away on the first tap. The builder
// decides which one a template is.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/database/AudioType.h"
#include "core/database/GameEnums.h"
#include "core/save/records/Reward.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "screens/rewards/RewardPopupTypes.h"

class DataContainer;
class Item;
class PlayerLevelParameters;
class UIBag;
namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace engine

namespace UI {

class UIPopupPlayerLevelUp_RewardItem;

class UIPopup : public engine::Component, public engine::IPointerDownHandler {
 public:
  const ::DataContainer* _DataContainer = nullptr;
  PopupType _Type = PopupType::QUEST_REWARD;
  TutorialType _showTutorialOnLevelUpPopUpType = TutorialType::Chest;
  engine::Ref<engine::ParticleSystem> _showFx;
  engine::Ref<engine::Image> _ItemImage;
  engine::Ref<engine::GameObject> _UpgradeImage;
  // The template key of one reward item of the level-up popup.
  std::string _UIPopupPlayerRewardItem_Template;
  engine::Ref<engine::RectTransform> _ParentForRewards;
  std::vector<engine::Ref<UIPopupPlayerLevelUp_RewardItem>> _UIPopupPlayerLevelUp_RewardItems;
  engine::Ref<engine::Text> _DescriptionInsideText;
  engine::Ref<engine::Text> _HeaderDescriptionText;
  engine::Ref<engine::Text> _LevelText;
  std::function<void(UIBag*)> _OnPopupQuestItemRewardMoveEnded;
  engine::Ref<UIBag> _AssociatedUIBag;
  engine::Ref<engine::RectTransform> _RewardTargetRectToMove;
  engine::Ref<engine::CanvasGroup> _CanvasGroup;
  PopupState _PopupState = PopupState::NONE;
  std::string youGotUpgradeKey;
  std::string youGotNewGenerator;
  AudioType _UnlockedNewGeneratorSound{};
  AudioType _SetupGeneratorOnEmptySlotSound{};
  AudioType _MergeGeneratorsSound{};
  // Presentation, filled by the builder: run when the popup starts, and by Hide.
  engine::ActionList ShowEvents;
  engine::ActionList HideEvents;

  void Awake() override;
  void Start() override;
  void Update() override;

  void SetupQuestRewardType(const Item* itemToGive, std::pair<UIBag*, bool> uiBagData,
                            std::function<void(UIBag*)> onPopupQuestItemRewardMoved);
  void SetupLevelRewardType(const std::vector<Rewards::Reward>& rewards, const PlayerLevelParameters* nextLevelParamters);
  void OnPointerDown(engine::PointerEventData& e) override;
  // Puts the popup's edges on its anchors at scale 1.
  void ParentPopup();
  void Hide() { HideEvents.Invoke(); }
  void Close();

  // How the level reads on the popup.
  static std::string LevelText(int level);
  bool IsFlying() const { return flying_; }

 private:
  void OnQuestRewardPopupClosing(UIBag* bag);
  void OnLevelUpPopupClosing();
  void OnFlightEnded();
  void FadeTo(float alpha);

  engine::Ref<engine::GameObject> flown_;
  bool flying_ = false;
  bool landed_ = false;
};

}  // namespace UI
