#pragma once
// The world grid's save rows as the live board reads them: the row of a tile is found by the
// tile's index in the world grid save that UserPreferences holds.
#include <memory>

#include "core/save/records/GridsSave.h"

namespace Grids {

using WorldSaveRow = GridTileForSave<WorldGridTileState>;

// The world save's row for `index`, or none (also when no save is loaded).
std::shared_ptr<WorldSaveRow> FindWorldSaveRow(Vector2Int index);
// Writes the grids file (nothing while saving is off).
void SaveGrids();

}  // namespace Grids
