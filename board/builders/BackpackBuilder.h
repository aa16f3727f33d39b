#pragma once
// Grids::BackpackBuilder: the backpack's panel on the merge screen: a shade over the screen, a
// window with the backpack's grid of slots, the two buy buttons of the slot on sale and a close
// button. The panel starts hidden.
#include <functional>

class BackpackManager;
class DataContainer;
namespace engine {
class Transform;
}

namespace Grids {

class BackpackBuilder {
 public:
  static constexpr float kSlotSize = 140.0f;

  // `close` runs when the player closes the panel (the screen hides it with its sound).
  static BackpackManager* Build(engine::Transform* parent, const DataContainer* tuning, std::function<void()> close);
};

}  // namespace Grids
