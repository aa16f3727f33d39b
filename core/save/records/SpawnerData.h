#pragma once
// Received items waiting to be placed on the grid ("/spawner.dat"), oldest first.
#include <memory>
#include <string>
#include <vector>

#include "core/save/records/ContentAssetIds.h"
#include "core/save/records/FindById.h"

struct SpawnerSavableObject {
  std::string _ItemId;

  SpawnerSavableObject() = default;
  explicit SpawnerSavableObject(std::string itemId) : _ItemId(std::move(itemId)) {}

  // The first item (of the item container, or of `items`) whose ID is _ItemId, or nullptr.
  const ::Item* Item() const { return FindById(ContentAssetsOf<::Item>(), _ItemId); }
  template <AssetList Items>
  auto Item(const Items& items) const {
    return FindById(items, _ItemId);
  }
  template <class ItemT>
  void Item(const ItemT* item) {
    _ItemId = item ? std::string(item->ID) : std::string();
  }

  template <class V>
  void Fields(V& v) {
    v("_ItemId", _ItemId);
  }
};

struct SpawnerData {
  std::vector<std::shared_ptr<SpawnerSavableObject>> _SpawnerSavableObject;

  std::vector<std::shared_ptr<SpawnerSavableObject>>& SpawnerSavableObjects() { return _SpawnerSavableObject; }

  // Queues the item (by its ID) at the end; with `save`, also writes the file and announces it.
  // No item: nothing is queued.
  void AddItem(const std::string& itemId, bool save);
  template <class ItemT>
  void AddItem(const ItemT* item, bool save) {
    if (item) AddItem(std::string(item->ID), save);
  }
  // Writes the spawner file, then raises GameAction::SpawnerRefresh.
  void Save();
  // Takes that very entry off the list and writes the file; an entry no longer listed changes
  // nothing.
  void RemoveItem(const std::shared_ptr<SpawnerSavableObject>& entry);

  template <class V>
  void Fields(V& v) {
    v("_SpawnerSavableObject", _SpawnerSavableObject);
  }
};
