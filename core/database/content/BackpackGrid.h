#pragma once
// Grids::BackpackGrid: the layout of the backpack, the one item store of the game.
#include "core/database/content/GridLayout.h"

namespace Grids {

class BackpackGrid : public GridLayout {
 public:
  LF_DATA_ASSET_KIND(BackpackGrid)
};

}  // namespace Grids
