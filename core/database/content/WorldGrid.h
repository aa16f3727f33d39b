#pragma once
// Grids::WorldGrid: the merge-grid layout of one world.
#include "core/database/content/GridLayout.h"

namespace Grids {

class WorldGrid : public GridLayout {
 public:
  LF_DATA_ASSET_KIND(WorldGrid)
};

}  // namespace Grids
