/*
 * Switches a content row on and fills it from a shop item; a null item leaves its picture and
 * amount unchanged.
 */
#include "shop/offers/StarterPackItem.h"

#include "core/database/content/ShopItem.h"
#include "engine/core/GameObject.h"

void StarterPackItem::Setup(const ShopItem* shopItem) {
  gameObject()->SetActive(true);
  if (!shopItem) return;
  if (itemIcon) itemIcon->SetSprite(shopItem->itemIcon());
  if (text) text->SetText(std::to_string(shopItem->GetItemAmount()));
}
