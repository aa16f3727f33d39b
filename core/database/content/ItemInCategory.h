#pragma once
// ItemInCategory: one entry of an item chain, the item at that level.
#include "core/database/AssetReader.h"

class Item;
class ItemCategory;

class ItemInCategory {
 public:
  const ::Item* Item() const { return item_; }
  void SetItem(const ::Item* item) { item_ = item; }
  const ::ItemCategory* ItemCategory() const { return itemCategory_; }
  void SetItemCategory(const ::ItemCategory* category) { itemCategory_ = category; }

  void Read(const AssetReader& in);

 private:
  const ::Item* item_ = nullptr;
  const ::ItemCategory* itemCategory_ = nullptr;
};
