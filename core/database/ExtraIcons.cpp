/*
 * Picks an item's sprite by its type, searching the icon rows for chests and currencies. The first
 * row matching both type and currency wins, so a later duplicate has no effect.
 */
#include "core/database/ExtraIcons.h"

#include "core/Logger.h"
#include "core/database/content/Item.h"

engine::SpritePtr ExtraIcons::GetChestIcon(CurrencyType currency) const {
  for (const IconItemType& row : iconItemTypes_)
    if (row.ItemTypeForIcon() == ItemType::CHEST && row.CurrencyType() == currency) return row.Sprite();
  Logger::LogError(this, "No chest icon found");
  return nullptr;
}

engine::SpritePtr ExtraIcons::GetCurrencyIcon(CurrencyType currency, bool bigVariant) const {
  for (const IconItemType& row : iconItemTypes_)
    if (row.ItemTypeForIcon() == ItemType::CURRENCY && row.CurrencyType() == currency)
      return bigVariant ? row.BigSprite() : row.Sprite();
  Logger::LogError(this, "No currency icon found");
  return nullptr;
}

engine::SpritePtr ExtraIcons::GetItemIcon(const Item* item, bool bigVariant) const {
  if (!item) return nullptr;
  switch (item->Type()) {
    case ItemType::CHEST:
      // Chests have one size here, so bigVariant is not passed on.
      return GetChestIcon(item->CurrencyType());
    case ItemType::CURRENCY:
      return GetCurrencyIcon(item->CurrencyType(), bigVariant);
    case ItemType::BASIC:
      return item->Icon();
    // BAG, WAND, BOMB and HALLOWEEN_HAMMER end here and give null without the error that a missing
    // chest or currency row logs.
    default:
      return nullptr;
  }
}
