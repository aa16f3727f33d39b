#pragma once
// UIBag: one slot of the generator bag bar, holding a bag item the player taps for drops.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Item;
namespace engine {
class RectTransform;
}

class UIBag : public engine::Component {
 public:
  // The bag item of the slot, or none while the slot is empty.
  const Item* _BagItem = nullptr;

  const Item* BagItem() const { return _BagItem; }
  // Where dropped items start their flight.
  engine::RectTransform* Rect() const;
  // Shows the lucky text over the bag after a rare drop.
  void OnLuckyDrop() { ++luckyDrops_; }
  int luckyDrops() const { return luckyDrops_; }

 private:
  int luckyDrops_ = 0;
};
