#pragma once
// StarterPackItem: one content row of the starter-pack popup - the item's picture and amount.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ShopItem;

class StarterPackItem : public engine::Component {
 public:
  engine::Ref<engine::Image> itemIcon;
  engine::Ref<engine::Text> text;

  void Setup(const ShopItem* shopItem);
};
