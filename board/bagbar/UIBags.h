#pragma once
// UIBags: the generator bag bar, the list of its bag slots in bar order.
#include <vector>

#include "board/bagbar/UIBag.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class UIBags : public engine::Component {
 public:
  std::vector<engine::Ref<UIBag>> UIItemBags;

  // The bar of the merge screen, or none while no merge screen is built.
  static UIBags* Find();
};
