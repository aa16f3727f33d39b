#pragma once
// ItemInfo::UIItemInfoGenerator and UIItemSlot: the tappable pictures of the information popup:
// the bag that drops the chain shown, and an item a bag can drop. A tap hands the callback the
// item the picture stands for; without a callback nothing happens.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class Item;

namespace ItemInfo {

using ItemCallback = std::function<void(const ::Item*)>;

class InfoItemButton : public engine::Component {
 public:
  engine::Ref<engine::Button> button;
  const ::Item* item = nullptr;
  ItemCallback onClicked;

  // Takes the callback and subscribes the button's press.
  void Init(ItemCallback callback);

 protected:
  void ShowIcon(engine::Image* image);
};

// The generator of the chain view.
class UIItemInfoGenerator : public InfoItemButton {
 public:
  engine::Ref<engine::Image> generatorImage;
  // Remembers the bag and shows its icon.
  void Setup(const ::Item* bag);
};

// An item of the drop view.
class UIItemSlot : public InfoItemButton {
 public:
  engine::Ref<engine::Image> itemImage;
  // Remembers the item, shows itself and the item's icon.
  void Setup(const ::Item* shown);
};

}  // namespace ItemInfo
