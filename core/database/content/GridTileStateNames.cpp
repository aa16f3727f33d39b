/*
 * Supplies the name tables for the two tile-state enums. Each table is a function-local static,
 * built on the first call and then shared, so the returned reference stays valid between calls.
 */
#include "core/database/content/GridTileStateNames.h"

using Grids::BackpackGridTileState;
using Grids::WorldGridTileState;

const std::vector<std::pair<WorldGridTileState, const char*>>& EnumNames<WorldGridTileState>::List() {
  static const std::vector<std::pair<WorldGridTileState, const char*>> names = {
      {WorldGridTileState::EMPTY, "EMPTY"},
      {WorldGridTileState::ITEM, "ITEM"},
      {WorldGridTileState::HALF_LOCKED, "HALF_LOCKED"},
      {WorldGridTileState::LOCKED, "LOCKED"},
      {WorldGridTileState::DUPLICATE, "DUPLICATE"},
  };
  return names;
}

// Shorter than the world grid's table: HALF_LOCKED and DUPLICATE have no entry for a backpack
// tile.
const std::vector<std::pair<BackpackGridTileState, const char*>>& EnumNames<BackpackGridTileState>::List() {
  static const std::vector<std::pair<BackpackGridTileState, const char*>> names = {
      {BackpackGridTileState::EMPTY, "EMPTY"},
      {BackpackGridTileState::ITEM, "ITEM"},
      {BackpackGridTileState::LOCKED, "LOCKED"},
  };
  return names;
}
