#pragma once
// Item: everything that can lie on a grid tile, with the rules of its kind (what a bag drops,
// how often a chest pays, how long a wand cools down, when a bomb goes off). Content never
// changes while the game runs; the one exception is a bag's run of basic drops, which the
// generator keeps on the loaded asset and which starts from 0 at every start.
#include <vector>

#include "core/database/AutomizedDataAsset.h"
#include "core/database/GameEnums.h"
#include "core/database/content/CurrencyItemWithPercent.h"
#include "core/time/SerializableTimeSpan.h"
#include "engine/assets/AssetLoading.h"
#include "engine/assets/Sprite.h"

class BagLevel;
class ItemCategory;
namespace Worlds {
class World;
}

class Item : public AutomizedDataAsset {
 public:
  LF_DATA_ASSET_KIND(Item)

  // The icon, loaded with the item's world.
  engine::AssetReference iconReference;

  ItemType Type() const { return type_; }
  void Type(ItemType type) { type_ = type; }
  ::CurrencyType CurrencyType() const { return currencyType_; }
  // CURRENCY items: the amount they pay, and their worth when the backpack is sold.
  int CurrencyToGive() const { return currencyToGive_; }
  int UICurrencyCount() const { return uiCurrencyCount_; }
  int BagCapacity() const { return bagCapacity_; }
  const SerializableTimeSpan& BagCooldownTime() const { return bagCooldownTime_; }
  int Chest_DropCount() const { return chestDropCount_; }
  int Wand_UseCount() const { return wandUseCount_; }
  int WandCooldownTime() const { return wandCooldownTime_; }
  float BombExplosionTime() const { return bombExplosionTime_; }
  float BombSpawnCooldownTime() const { return bombSpawnCooldownTime_; }
  const std::vector<::CurrencyItemWithPercent>& CurrencyItemWithPercent() const { return currencyItemWithPercent_; }
  const ::BagLevel* BagLevel() const { return bagLevel_; }
  const ::ItemCategory* BasicItemCategoryToDrop() const { return basicItemCategoryToDrop_; }
  float BasicItemCategoryToDropChance() const { return basicItemCategoryToDropChance_; }
  const ::ItemCategory* RareItemCategoryToDrop() const { return rareItemCategoryToDrop_; }
  float RareItemCategoryToDropChance() const { return rareItemCategoryToDropChance_; }
  float RareItemBonusChanceIncrease() const { return rareItemBonusChanceIncrease_; }
  float RareItemMaxBonusChanceIncrease() const { return rareItemMaxBonusChanceIncrease_; }
  float SoftCurrencyCategoryToDropChance() const { return softCurrencyCategoryToDropChance_; }
  float EnergyItemCategoryToDropChance() const { return energyItemCategoryToDropChance_; }
  const Worlds::World* AssociatedWorld() const { return associatedWorld_; }
  const ::ItemCategory* ItemCategory() const { return itemCategory_; }
  void ItemCategory(const ::ItemCategory* category) { itemCategory_ = category; }
  int UnlockedPrize() const { return unlockedPrize_; }
  const Item* MergeItem() const { return mergeItem_; }
  // Basic drops in a row since the bag's last rare drop. Shared by every slot holding this bag
  // and never saved, so it may change on the loaded (const) asset.
  int BasicItemDropCount() const { return basicItemDropCount_; }
  void BasicItemDropCount(int count) const { basicItemDropCount_ = count; }

  bool IsMaxMerge() const { return mergeItem_ == nullptr; }
  // The icon the world loader holds for this item, or none while its world is not loaded.
  engine::SpritePtr Icon() const;

  void Read(const AssetReader& in) override;

  // Authoring aid only: the picture of the merge result shown in the editor.
  engine::SpritePtr _MergeItemIcon;

 private:
  ItemType type_ = ItemType::BASIC;
  ::CurrencyType currencyType_ = ::CurrencyType::SOFT;
  int currencyToGive_ = 1;
  int uiCurrencyCount_ = 1;
  int bagCapacity_ = 5;  // 1 to 200
  SerializableTimeSpan bagCooldownTime_{};
  int chestDropCount_ = 5;  // 0 to 10
  int wandUseCount_ = 3;    // 0 to 10
  int wandCooldownTime_ = 60;
  float bombExplosionTime_ = 5.0f;
  float bombSpawnCooldownTime_ = 10.0f;
  std::vector<::CurrencyItemWithPercent> currencyItemWithPercent_;
  const ::BagLevel* bagLevel_ = nullptr;
  const ::ItemCategory* basicItemCategoryToDrop_ = nullptr;
  float basicItemCategoryToDropChance_ = 50.0f;  // 0 to 100
  const ::ItemCategory* rareItemCategoryToDrop_ = nullptr;
  float rareItemCategoryToDropChance_ = 50.0f;     // 0 to 100
  float rareItemBonusChanceIncrease_ = 0.0f;       // 0 to 25
  float rareItemMaxBonusChanceIncrease_ = 0.0f;    // 0 to 100
  float softCurrencyCategoryToDropChance_ = 0.0f;  // 0 to 100
  float energyItemCategoryToDropChance_ = 50.0f;   // 0 to 100
  const Worlds::World* associatedWorld_ = nullptr;
  const ::ItemCategory* itemCategory_ = nullptr;
  int unlockedPrize_ = 0;
  const Item* mergeItem_ = nullptr;
  mutable int basicItemDropCount_ = 0;
};
