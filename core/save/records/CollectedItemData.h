#pragma once
// The collection book ("/collectedItemData.dat"): per item chain met, the items ever obtained and
// which discovery gifts and chain prizes have been claimed.
#include <memory>
#include <string>
#include <vector>

#include "core/save/records/ContentAssetIds.h"
#include "core/save/records/FindById.h"

struct ItemData {
  std::string ItemID;
  bool IsUnlocked = false;  // the discovery gift is claimed

  ItemData() = default;
  ItemData(std::string itemId, bool isUnlocked) : ItemID(std::move(itemId)), IsUnlocked(isUnlocked) {}

  // The first item (of the item container, or of `items`) whose ID is ItemID, or nullptr.
  const ::Item* Item() const { return FindById(ContentAssetsOf<::Item>(), ItemID); }
  template <AssetList Items>
  auto Item(const Items& items) const {
    return FindById(items, ItemID);
  }

  template <class V>
  void Fields(V& v) {
    v("ItemID", ItemID);
    v("IsUnlocked", IsUnlocked);
  }
};

struct CollectionData {
  std::string ItemCategoryId;
  std::vector<std::shared_ptr<ItemData>> Items;
  bool IsUnlocked = false;  // the chain's completion prize is claimed

  CollectionData() = default;
  CollectionData(std::string categoryId, std::vector<std::shared_ptr<ItemData>> items, bool isUnlocked)
      : ItemCategoryId(std::move(categoryId)), Items(std::move(items)), IsUnlocked(isUnlocked) {}

  // The first chain (of the chain container, or of `categories`) whose ID is ItemCategoryId, or nullptr.
  const ::ItemCategory* ItemCategory() const { return FindById(ContentAssetsOf<::ItemCategory>(), ItemCategoryId); }
  template <AssetList Categories>
  auto ItemCategory(const Categories& categories) const {
    return FindById(categories, ItemCategoryId);
  }

  template <class V>
  void Fields(V& v) {
    v("ItemCategoryId", ItemCategoryId);
    v("Items", Items);
    v("IsUnlocked", IsUnlocked);
  }
};

struct CollectedItemData {
  std::vector<std::shared_ptr<CollectionData>> collection;

  template <class V>
  void Fields(V& v) {
    v("collection", collection);
  }
};
