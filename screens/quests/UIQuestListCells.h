#pragma once
// The cells of a quest list row: one wanted item with its "obtained/wanted" count, and one reward
// (a generator bag's picture, or a currency's icon with "+amount").
#include <memory>
#include <vector>

#include "core/database/CurrencyType.h"
#include "core/save/records/Reward.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class WhimProgression;

namespace Quests {

class UIQuestList_ItemToObtain : public engine::Component {
 public:
  engine::Ref<engine::Image> _ItemImage;
  engine::Ref<engine::Text> _CountStatusText;
  bool _IsSettedUp = false;
  std::shared_ptr<::WhimProgression> _WhimProgression;

  bool IsSettedUp() const { return _IsSettedUp; }

  // The item's icon (magenta when it has none) and its count; then the cell shows.
  void Setup(const std::shared_ptr<::WhimProgression>& whim);
  // Rewrites the count from the entry.
  void RefreshCount();
};

struct CurrencyRewardIcons {
  CurrencyType _CurrencyType = CurrencyType::SOFT;
  engine::SpritePtr _Icon;
};

class UIQuestOnListRewardItem : public engine::Component {
 public:
  std::vector<CurrencyRewardIcons> _CurrencyRewardIcons;
  engine::Ref<engine::Image> _ItemIconImage;
  engine::Ref<engine::Text> _CountStatusText;
  bool _IsSettedUp = false;
  Rewards::Reward _Reward;

  bool IsSettedUp() const { return _IsSettedUp; }

  void Setup(const Rewards::Reward& reward);
};

}  // namespace Quests
