#pragma once
// Content may write a tile state by its name ("LOCKED") or by its number; saves keep the number.
#include "core/database/EnumNames.h"
#include "core/save/records/GridsSave.h"

template <>
struct EnumNames<Grids::WorldGridTileState> {
  static const std::vector<std::pair<Grids::WorldGridTileState, const char*>>& List();
};
template <>
struct EnumNames<Grids::BackpackGridTileState> {
  static const std::vector<std::pair<Grids::BackpackGridTileState, const char*>>& List();
};
