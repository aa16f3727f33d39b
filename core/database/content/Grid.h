#pragma once
// Grids::Grid<TTile,TState>: a grid layout with its tiles (one entry per tile, as the designer
// saved them), the pictures of each tile state and the editor's mirror of the tiles.
#include <algorithm>
#include <vector>

#include "core/database/content/GridLayout.h"
#include "core/database/content/GridTileStateSprite.h"
#include "core/database/content/IGrid.h"
#include "engine/core/Engine.h"

namespace Grids {

template <class TTile, class TState>
class Grid : public GridLayout, public IGrid<TTile, TState> {
 public:
  // Editor only: the tiles as Width columns of Height rows, for display.
  std::vector<std::vector<TTile>> _TileArray;
  // Editor only: the state a click paints.
  TState _StateToSetOnClickedItem{};

  // A 3 x 3 layout of empty tiles.
  Grid() { OnDimensionChanged(); }
  // A layout of dimension.x columns and dimension.y rows of empty tiles.
  explicit Grid(Vector2Int dimension) {
    _Width = dimension.x;
    _Height = dimension.y;
    OnDimensionChanged();
  }

  int Width() const override { return _Width; }
  int Height() const override { return _Height; }
  const std::vector<TTile>& GridTiles() const override { return _GridTiles; }
  void GridTiles(std::vector<TTile> tiles) { _GridTiles = std::move(tiles); }
  const std::vector<GridTileStateSprite<TState>>& TileStateSprites() const { return _TileStateSprites; }

  const TTile* GetTile(Vector2Int index) const override {
    for (const TTile& tile : _GridTiles)
      if (tile._Index == index) return &tile;
    return nullptr;
  }

  void SetupTile(Vector2Int index, TState state) override {
    for (TTile& tile : _GridTiles)
      if (tile._Index == index) {
        tile._State = state;
        return;
      }
  }

  // One of the pictures of the first entry for `state`, drawn again on every call; none when
  // the layout gives that state no picture.
  engine::SpritePtr GetSpriteOfTileState(TState state) const {
    for (const auto& entry : _TileStateSprites) {
      if (entry._TileType != state) continue;
      if (entry._Sprites.empty()) return nullptr;
      const int n = static_cast<int>(entry._Sprites.size());
      return entry._Sprites[static_cast<std::size_t>(engine::Engine::Current().random.Range(0, n))];
    }
    return nullptr;
  }

  // Editor only: rebuilds the mirror from the tile list.
  virtual void SetupArrayData() {
    _TileArray.assign(static_cast<std::size_t>(std::max(_Width, 0)),
                      std::vector<TTile>(static_cast<std::size_t>(std::max(_Height, 0))));
    for (int x = 0; x < _Width; ++x)
      for (int y = 0; y < _Height; ++y) {
        TTile& cell = _TileArray[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
        cell._Index = {x, y};
        if (const TTile* tile = GetTile({x, y})) cell = *tile;
      }
  }

  void Read(const AssetReader& in) override {
    GridLayout::Read(in);
    in.Read("_StateToSetOnClickedItem", _StateToSetOnClickedItem);
    in.Read("_TileStateSprites", _TileStateSprites);
    // A layout keeps the tiles its designer saved; one saved without tiles is a fresh layout of
    // its size, as the editor makes it when the size changes.
    if (in.Has("_GridTiles")) {
      in.Read("_GridTiles", _GridTiles);
      SetupArrayData();
    } else {
      OnDimensionChanged();
    }
  }

 protected:
  // A fresh tile list of Width x Height empty tiles, column by column.
  void OnDimensionChanged() {
    _GridTiles.clear();
    for (int x = 0; x < _Width; ++x)
      for (int y = 0; y < _Height; ++y) _GridTiles.push_back(TTile({x, y}, TState{}));
    SetupArrayData();
  }

  std::vector<TTile> _GridTiles;
  std::vector<GridTileStateSprite<TState>> _TileStateSprites;
};

}  // namespace Grids
