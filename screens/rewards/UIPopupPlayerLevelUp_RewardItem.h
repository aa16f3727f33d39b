#pragma once
// UI::UIPopupPlayerLevelUp_RewardItem: one reward on the level-up popup - a chest the level pays
// or a character that levels up with it. When the popup closes, a chest heads for the button
// that leads back to the merge grid, where the received chests wait.
#include <vector>

#include "core/database/CurrencyType.h"
#include "core/save/records/Reward.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "screens/rewards/RewardPopupTypes.h"

class DataContainer;
class Item;
class NPC;
namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace UI {

struct ChestCurrenyIcons {
  CurrencyType _Type = CurrencyType::SOFT;
  engine::SpritePtr _Icon;
  CurrencyType Type() const { return _Type; }
  const engine::SpritePtr& Icon() const { return _Icon; }
};

struct NPCIcons {
  const ::NPC* _NPC = nullptr;
  engine::SpritePtr _Sprite;
  const ::NPC* NPC() const { return _NPC; }
  const engine::SpritePtr& Sprite() const { return _Sprite; }
};

class UIPopupPlayerLevelUp_RewardItem : public engine::Component {
 public:
  const ::DataContainer* _DataContainer = nullptr;
  engine::Ref<engine::Image> _Image;
  engine::Ref<engine::Text> _Text;
  engine::Ref<engine::GameObject> _ArrowUp;
  std::vector<ChestCurrenyIcons> _ChestCurrencyIcons;
  std::vector<NPCIcons> _NPCIcons;
  bool _IsConfigured = false;
  engine::Ref<engine::RectTransform> _UIBackToMergingGridButtonRectTransform;
  LevelRewardPopupType _LevelRewardPopupType = LevelRewardPopupType::CURRENCY_CHEST;
  Rewards::Reward _Reward;
  const ::NPC* _NPCToLevelUp = nullptr;

  bool IsConfigure() const { return false; }

  void Awake() override;

  void SetupChestReward(const Rewards::Reward& reward, const Item* item);
  void SetupNPCReward(const ::NPC* npc);
  void Setup(LevelRewardPopupType type, const Rewards::Reward& reward, const ::NPC* npc);
  void OnPopupClosing();
};

}  // namespace UI
