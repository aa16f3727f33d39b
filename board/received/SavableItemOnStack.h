#pragma once
// SavableItemOnStack: a received item on the stack, with the saved entry it comes from.
#include <memory>

#include "core/save/records/SpawnerData.h"
#include "engine/core/Ref.h"

class ItemManager;

namespace UI {

struct SavableItemOnStack {
  std::shared_ptr<::SpawnerSavableObject> _SpawnerSavableObject;
  engine::Ref<::ItemManager> _ItemManager;

  const std::shared_ptr<::SpawnerSavableObject>& SpawnerSavableObject() const { return _SpawnerSavableObject; }
  void SpawnerSavableObject(std::shared_ptr<::SpawnerSavableObject> value) { _SpawnerSavableObject = std::move(value); }
  ::ItemManager* ItemManager() const { return _ItemManager.get(); }
  void ItemManager(::ItemManager* value) { _ItemManager = value; }
};

}  // namespace UI
