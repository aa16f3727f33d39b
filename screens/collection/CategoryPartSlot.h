#pragma once
// Collection::CategoryPartSlot: one item of a chain shown in the information popup: the item's
// icon once the player has found it, a question mark before, and a frame on the item asked about.
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Collection {

class CategoryPartSlot : public engine::Component {
 public:
  engine::Ref<engine::GameObject> questionMark;
  engine::Ref<engine::Image> itemImage;
  engine::Ref<engine::GameObject> frame;

  void Setup(engine::SpritePtr icon, bool isUnlocked, bool isSelected);
};

}  // namespace Collection
