/*
 * Loads one drop-table entry: its item and its weight.
 */
#include "core/database/content/CurrencyItemWithPercent.h"

#include "core/database/content/Item.h"

void CurrencyItemWithPercent::Read(const AssetReader& in) {
  in.Read("_Item", item_);
  in.Read("_DropChance", dropChance_);
}
