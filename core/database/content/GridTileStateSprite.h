#pragma once
// Grids::GridTileStateSprite<TState>: the pictures a tile may wear in one state (the world grid's
// lock overlay, the backpack's slot background); one is picked at random per tile.
#include <vector>

#include "core/database/AssetReader.h"
#include "core/database/content/GridTileStateNames.h"
#include "engine/assets/Sprite.h"

namespace Grids {

template <class TState>
class GridTileStateSprite {
 public:
  TState _TileType{};
  std::vector<engine::SpritePtr> _Sprites;

  TState TileType() const { return _TileType; }
  const std::vector<engine::SpritePtr>& Sprites() const { return _Sprites; }

  void Read(const AssetReader& in) {
    in.Read("_TileType", _TileType);
    in.Read("_Sprites", _Sprites);
  }
};

}  // namespace Grids
