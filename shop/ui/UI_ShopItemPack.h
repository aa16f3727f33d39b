#pragma once
// UI_ShopItemPack: one content row of a pack card - the item's picture and "x" and its amount.
#include "core/ui/OutlinedText.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class ShopItem;

class UI_ShopItemPack : public engine::Component {
 public:
  engine::Ref<engine::Image> _icon;
  engine::Ref<OutlinedText> _amountText;
  const ShopItem* _shopItem = nullptr;

  void Setup(const ShopItem* item);
};
