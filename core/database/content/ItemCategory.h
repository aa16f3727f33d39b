#pragma once
// ItemCategory: one item chain, its entries in merge order from level 1 upward, and the
// questions a merge asks of it (level, duplicate, extra drop, duplicate price).
#include <utility>
#include <vector>

#include "core/database/AutomizedDataAsset.h"
#include "core/database/GameEnums.h"
#include "core/database/content/ItemInCategory.h"

class Item;
class ShopItem;
namespace Worlds {
class World;
}

class ItemCategory : public AutomizedDataAsset {
 public:
  LF_DATA_ASSET_KIND(ItemCategory)

  // Authoring flag: set once the entries were put in merge order.
  bool MergeOrderStatus = false;

  ::ItemType ItemType() const { return itemType_; }
  const Worlds::World* AssociatedWorld() const { return associatedWorld_; }
  const std::vector<ItemInCategory>& ItemInCategories() const { return entries_; }
  // Hard currency paid when the chain's last item is claimed in the collection book.
  int UnlockedPrize() const { return unlockedPrize_; }

  // A bag's level is its bag level; any other item's is the place of its first entry counted
  // from 1. An item the chain does not list is broken content: throws std::logic_error.
  int GetLevelOfItem(const Item* item) const;
  // (true, chance) when the item's first entry may leave a duplicate; otherwise (false, 0).
  std::pair<bool, float> CanItemDropDuplicate(const Item* item) const;
  // The first entry's switch and chance; (false, 0) for an item the chain does not list.
  std::pair<bool, float> CanItemDropExtraItem(const Item* item) const;
  // The extra item a merge of `item` drops, drawn by weight from the entry's list or the global
  // one; none when the chain does not list the item or the list is empty.
  const Item* GetExtraItem(const Item* item) const;
  // (true, shop entry) of the item's first entry; logs an error and gives (false, none) for an
  // item the chain does not list.
  std::pair<bool, const ShopItem*> GetDuplicatePrice(const Item* item) const;
  // Editor tool: puts the entries in merge order, lowest level first, dropping empty entries.
  // Leaves the chain as it was when the merge links do not make one line.
  void ReorderDropInMergingOrder();

  void Read(const AssetReader& in) override;

 private:
  const ItemInCategory* FirstEntryOf(const Item* item) const;

  ::ItemType itemType_ = ::ItemType::BASIC;
  const Worlds::World* associatedWorld_ = nullptr;
  std::vector<ItemInCategory> entries_;
  int unlockedPrize_ = 0;
};
