#pragma once
// Grids::IWorldGrid: what items and tiles ask of the world grid they lie on.
#include <memory>
#include <vector>

#include "core/Vector2Int.h"
#include "core/save/records/GridsSave.h"

class ItemManager;
namespace Grids {
class ITileManager;
}

namespace Grids {

class WorldGrid;

class IWorldGrid {
 public:
  virtual ~IWorldGrid() = default;
  // Some tile is EMPTY.
  virtual bool IsEmptySpaceOnGrid() const = 0;
  // The first EMPTY tile in the grid's tile order, or none; new items land there.
  virtual ITileManager* GetRandomEmptyTile() const = 0;
  // The tile at `index`, or none.
  virtual ITileManager* GetTileByIndex(Vector2Int index) const = 0;
  // Rewrites the grid's save rows from its tiles and saves the file.
  virtual void OnGridChanged() = 0;
  // Rewrites the grid's save rows from its tiles without saving, for a move whose other half
  // writes the file first.
  virtual void CopyTilesIntoSave() = 0;
  // Ends any drag in progress and sends the dragged item back to its tile.
  virtual void ForceStopDrag() = 0;
  // Ends the drag only when `item` is the one being dragged, before the item goes away.
  virtual void StopDragOf(ItemManager* item) = 0;
  // The layout of the world being played, for the tile-state pictures; none when unknown.
  virtual const WorldGrid* Layout() const = 0;
};

}  // namespace Grids
