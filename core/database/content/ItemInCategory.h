#pragma once
// ItemInCategory: one entry of an item chain: the item at that level and the rules of a merge
// that produces it (a timed duplicate, an extra drop) and of bag drops from the chain.
#include <vector>

#include "core/database/AssetReader.h"
#include "core/database/content/DropByBagLevel.h"
#include "core/database/content/ExtraItemDrop.h"

class Item;
class ItemCategory;
class ShopItem;

class ItemInCategory {
 public:
  ItemInCategory() = default;
  explicit ItemInCategory(const ::Item* item) : item_(item) {}

  const ::Item* Item() const { return item_; }
  void Item(const ::Item* item) { item_ = item; }
  void SetItem(const ::Item* item) { item_ = item; }
  bool CanDropDuplicate() const { return canDropDuplicate_; }
  int Duplicate_Chance() const { return duplicateChance_; }
  const ShopItem* duplicateBuyShopItem() const { return duplicateBuyShopItem_; }
  bool canDropExtraItems() const { return canDropExtraItems_; }
  bool useExtraItemListFromGlobalData() const { return useExtraItemListFromGlobalData_; }
  const std::vector<ExtraItemDrop>& extraItemsList() const { return extraItemsList_; }
  const std::vector<::DropByBagLevel>& DropByBagLevel() const { return dropByBagLevel_; }
  const ::ItemCategory* ItemCategory() const { return itemCategory_; }
  void ItemCategory(const ::ItemCategory* category) { itemCategory_ = category; }
  void SetItemCategory(const ::ItemCategory* category) { itemCategory_ = category; }

  // The entry's own chance when it overrides the global one, else the tuning record's
  // `_extraItemDropChance` (its default while no configuration is loaded).
  float extraItemDropChance() const;

  void Read(const AssetReader& in);

 private:
  const ::Item* item_ = nullptr;
  bool canDropDuplicate_ = false;
  int duplicateChance_ = 10;  // per cent, 0 to 100
  const ShopItem* duplicateBuyShopItem_ = nullptr;
  bool canDropExtraItems_ = true;
  bool overrideGlobalExtraItemChance_ = false;
  float extraItemDropChance_ = 10.0f;  // per cent, 0 to 100
  bool useExtraItemListFromGlobalData_ = true;
  std::vector<ExtraItemDrop> extraItemsList_;
  std::vector<::DropByBagLevel> dropByBagLevel_;
  const ::ItemCategory* itemCategory_ = nullptr;
};
