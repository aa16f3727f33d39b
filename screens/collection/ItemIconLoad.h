#pragma once
// Collection::ItemIconLoad: the icon of an item for a book slot or a popup slot. An item of the
// loaded world has its icon at hand; any other item's icon is loaded on demand, and the slot
// holds that one load until it asks for another icon or goes away, when the load is released.
#include "engine/assets/AssetLoading.h"
#include "engine/assets/Sprite.h"

class Item;

namespace Collection {

class ItemIconLoad {
 public:
  // The item's icon at once: the loaded world's, else its picture by name; none without one.
  static engine::SpritePtr IconNow(const ::Item* item);

  ItemIconLoad() = default;
  ItemIconLoad(const ItemIconLoad&) = delete;
  ItemIconLoad& operator=(const ItemIconLoad&) = delete;
  // Dropping the handle lets go of the load as well; Release also tells the catalogue at once.
  ~ItemIconLoad() = default;

  // Releases the load held, then takes the item's icon or starts loading it. True when the icon
  // is at hand now; otherwise Done() turns true once the load ends and Sprite() holds its result.
  bool Begin(const ::Item* item);
  bool Done() const;
  engine::SpritePtr Sprite() const;
  // Lets go of the load held, if any.
  void Release();
  const engine::AssetHandle& handle() const { return _loadingIconHandle; }

 private:
  engine::AssetHandle _loadingIconHandle;
  engine::SpritePtr sprite_;
};

}  // namespace Collection
