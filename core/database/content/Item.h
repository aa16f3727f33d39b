#pragma once
// Item: everything that can lie on a grid tile. The item fields the board needs come with the
// board; the database reads the ones that tie the content together.
#include "core/database/AutomizedDataAsset.h"
#include "core/database/GameEnums.h"
#include "engine/assets/AssetLoading.h"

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
  ::CurrencyType CurrencyType() const { return currencyType_; }
  // CURRENCY items: the amount they pay, and their worth when the backpack is sold.
  int CurrencyToGive() const { return currencyToGive_; }
  const ::BagLevel* BagLevel() const { return bagLevel_; }
  const Worlds::World* AssociatedWorld() const { return associatedWorld_; }
  const ::ItemCategory* ItemCategory() const { return itemCategory_; }
  const Item* MergeItem() const { return mergeItem_; }
  bool IsMaxMerge() const { return mergeItem_ == nullptr; }
  // The icon the world loader holds for this item, or none while its world is not loaded.
  engine::SpritePtr Icon() const;

  void Read(const AssetReader& in) override;

 private:
  ItemType type_ = ItemType::BASIC;
  ::CurrencyType currencyType_ = ::CurrencyType::SOFT;
  int currencyToGive_ = 1;
  const ::BagLevel* bagLevel_ = nullptr;
  const Worlds::World* associatedWorld_ = nullptr;
  const ::ItemCategory* itemCategory_ = nullptr;
  const Item* mergeItem_ = nullptr;
};
