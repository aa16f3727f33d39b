#pragma once
// Grids::WorldMergingGridVisuals: the idle hint of the world grid. After some seconds without
// input it shakes the first two items that could be merged, until the player touches the grid
// or one of them goes away.
#include <vector>

#include "board/grids/MergingGridController.h"
#include "core/database/content/GridTile.h"
#include "engine/anim/Animator.h"

namespace Grids {

class WorldMergingGridVisuals : public MergingGridVisuals<WorldGridTile, WorldGridTileState> {
 public:
  std::vector<engine::Ref<engine::Animator>> ShakableItemsAnimators;
  float IdleTime = 0;
  bool IsMargableItemsShaking = false;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void ResetShake();
};

}  // namespace Grids
