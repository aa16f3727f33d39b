#pragma once
// ShopItemReward: a shop item that grants one reward (items into the received-items queue,
// experience, currency, a higher energy maximum).
#include "core/database/content/ShopItem.h"
#include "core/save/records/Reward.h"

class ShopItemReward : public ShopItem {
 public:
  static constexpr const char* kFileKind = "ShopItemReward";
  Rewards::Reward _reward;
  const Rewards::Reward& reward() const { return _reward; }

  int GetItemAmount() const override;
  int GetLimitedAmount() const override {
    return _reward.Type() == Rewards::RewardType::ITEM ? _reward.itemLimitAmount() : -1;
  }
  Rewards::RewardType GetRewardType() const override { return _reward.Type(); }

  void Read(const AssetReader& in) override;

 protected:
  void GetItemIcon() const override;
};

