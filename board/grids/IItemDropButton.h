#pragma once
// Grids::IItemDropButton: a button of the merge screen that takes items dropped on it (the
// backpack and the treasure bag). The buttons implement it; the world grid finds them under
// the finger at the end of a drag.
#include "engine/core/Component.h"

class ItemManager;

namespace Grids {

enum class UIButtonType : int { BAGPACK = 1, TREASURE_BAG = 8 };

class IItemDropButton {
 public:
  virtual ~IItemDropButton() = default;
  virtual UIButtonType Type() const = 0;
  // True when the backpack took the item onto one of its tiles (and saved itself).
  virtual bool OnItemPuttedOnBag(ItemManager* item) = 0;
  // True when the treasure bag took the item.
  virtual bool OnItemPuttedOnTreasureBag(ItemManager* item) = 0;
  // The button's return-to-grid event.
  virtual void OnItemReturnToGrid() = 0;
};

}  // namespace Grids
