/*
 * Loads one extra-drop entry: its weight and its item.
 */
#include "core/database/content/ExtraItemDrop.h"

#include "core/database/content/Item.h"

void ExtraItemDrop::Read(const AssetReader& in) {
  in.Read("_dropChance", dropChance_);
  in.Read("_item", item_);
}
