#pragma once
// WheelOfFortune::WheelOfFortuneReward: what one segment of the wheel can hold - its weight in
// the draws, the amount it gives and shows, its picture and whether it is a rare or a basic
// segment. An item reward (WheelOfFortuneItem) gives an item of the content; a skin reward
// (WheelOfFortuneSkin) a skin of the main characters. Every kind is found as a
// "WheelOfFortuneReward"; the wheel's save keeps their IDs.
#include <vector>

#include "core/database/AssetReader.h"
#include "core/database/DataAsset.h"
#include "core/database/EnumNames.h"
#include "core/utility/ItemWithWeight.h"
#include "engine/assets/Sprite.h"

class Item;
class NPCSkins;

namespace WheelOfFortune {

class WheelOfFortuneReward : public DataAsset, public IItemWithWeight<const WheelOfFortuneReward*> {
 public:
  LF_DATA_ASSET_KIND(WheelOfFortuneReward)

  enum class WheelRewardRarity : int { Normal = 0, Rare = 1 };
  enum class WheelRewardType : int { Item = 0, Skin = 1 };

  float _Weight = 1;
  int Amount = 1;
  engine::SpritePtr Icon;
  WheelRewardRarity rarity = WheelRewardRarity::Normal;

  const WheelOfFortuneReward* Item() const override { return this; }
  float Weight() const override { return _Weight; }
  virtual WheelRewardType RewardType() const = 0;

  void Read(const AssetReader& in) override;
};

class WheelOfFortuneItem : public WheelOfFortuneReward {
 public:
  static constexpr const char* kFileKind = "WheelOfFortuneItem";
  const ::Item* _Item = nullptr;
  WheelRewardType RewardType() const override { return WheelRewardType::Item; }
  void Read(const AssetReader& in) override;
};

class WheelOfFortuneSkin : public WheelOfFortuneReward {
 public:
  static constexpr const char* kFileKind = "WheelOfFortuneSkin";
  const NPCSkins* Skin = nullptr;
  WheelRewardType RewardType() const override { return WheelRewardType::Skin; }
  void Read(const AssetReader& in) override;
};

}  // namespace WheelOfFortune

template <>
struct EnumNames<WheelOfFortune::WheelOfFortuneReward::WheelRewardRarity> {
  using Rarity = WheelOfFortune::WheelOfFortuneReward::WheelRewardRarity;
  static const std::vector<std::pair<Rarity, const char*>>& List() {
    static const std::vector<std::pair<Rarity, const char*>> names = {{Rarity::Normal, "Normal"},
                                                                       {Rarity::Rare, "Rare"}};
    return names;
  }
};
