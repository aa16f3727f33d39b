#pragma once
// BattlePassLevel: a level of the candy game's level pass - the basic and the premium reward with
// their pictures. Pass level i belongs to candy level i (by place, not by ID).
#include "core/database/AutomizedDataAsset.h"
#include "core/save/records/Reward.h"
#include "engine/assets/Sprite.h"

class BattlePassLevel : public AutomizedDataAsset {
 public:
  LF_DATA_ASSET_KIND(BattlePassLevel)

  engine::SpritePtr basicRewardIcon;
  engine::SpritePtr premiumRewardIcon;
  Rewards::Reward basicReward;
  Rewards::Reward premiumReward;

  void Read(const AssetReader& in) override;
};
