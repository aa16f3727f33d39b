#pragma once
// Grids::BackpackGrid: the layout of the backpack, the one item store of the game: its open and
// locked slots and the price of each.
#include "core/database/content/Grid.h"
#include "core/database/content/GridTile.h"

namespace Grids {

class BackpackGrid : public Grid<BackpackGridTile, BackpackGridTileState> {
 public:
  LF_DATA_ASSET_KIND(BackpackGrid)

  using Grid::Grid;
};

}  // namespace Grids
