#pragma once
// MergingController: the root of the merge screen, through which the game reaches the world grid
// and the bag bar. The merge screen fills it in; for now it is only the handle the game manager keeps.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Grids {
class WorldMergingGridController;
}

class MergingController : public engine::Component {
 public:
  // The play grid of the merge screen, wired by the screen's builder.
  engine::Ref<Grids::WorldMergingGridController> worldMergingGridController;
};
