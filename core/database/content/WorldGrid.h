#pragma once
// Grids::WorldGrid: the merge-grid layout of one world: which tiles start empty, with an item,
// half-locked or locked, and the picture under the world's generator slots.
#include "core/database/content/Grid.h"
#include "core/database/content/GridTile.h"

namespace Grids {

class WorldGrid : public Grid<WorldGridTile, WorldGridTileState> {
 public:
  LF_DATA_ASSET_KIND(WorldGrid)

  using Grid::Grid;

  const engine::SpritePtr& BagPadIcon() const { return _BagPadIcon; }

  void Read(const AssetReader& in) override {
    Grid::Read(in);
    in.Read("_BagPadIcon", _BagPadIcon);
  }

 private:
  engine::SpritePtr _BagPadIcon;
};

}  // namespace Grids
