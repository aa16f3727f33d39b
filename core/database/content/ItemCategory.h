#pragma once
// ItemCategory: one item chain, its entries in merge order from level 1 upward.
#include <vector>

#include "core/database/AutomizedDataAsset.h"
#include "core/database/GameEnums.h"
#include "core/database/content/ItemInCategory.h"

class Item;
namespace Worlds {
class World;
}

class ItemCategory : public AutomizedDataAsset {
 public:
  LF_DATA_ASSET_KIND(ItemCategory)

  ::ItemType ItemType() const { return itemType_; }
  const Worlds::World* AssociatedWorld() const { return associatedWorld_; }
  const std::vector<ItemInCategory>& ItemInCategories() const { return entries_; }

  // A bag's level is its bag level; any other item's is its place in the chain counted from 1.
  // An item the chain does not list is broken content: throws std::logic_error.
  int GetLevelOfItem(const Item* item) const;

  void Read(const AssetReader& in) override;

 private:
  ::ItemType itemType_ = ::ItemType::BASIC;
  const Worlds::World* associatedWorld_ = nullptr;
  std::vector<ItemInCategory> entries_;
};
