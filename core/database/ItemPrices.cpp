/*
 * Prices an item by asking its category for the item's level, then taking the first row with that
 * level.
 */
#include "core/database/ItemPrices.h"

#include "core/database/content/Item.h"
#include "core/database/content/ItemCategory.h"

int ItemPrices::GetItemPrice(const Item* item) const {
  const int level = item && item->ItemCategory() ? item->ItemCategory()->GetLevelOfItem(item) : -1;
  // Here -1 means no level, as for a null item.
  if (level == -1) return 0;
  for (const ItemPrice& row : _ItemPrices)
    if (row.ItemLevel() == level) return row.Price();
  return 0;
}
