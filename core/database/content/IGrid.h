#pragma once
// Grids::IGrid<TTile,TState>: what the grid controllers ask of a layout.
#include <vector>

#include "core/Vector2Int.h"

namespace Grids {

template <class TTile, class TState>
class IGrid {
 public:
  virtual ~IGrid() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual const std::vector<TTile>& GridTiles() const = 0;
  // The first tile with that index, or none.
  virtual const TTile* GetTile(Vector2Int index) const = 0;
  virtual void SetupTile(Vector2Int index, TState state) = 0;
};

}  // namespace Grids
