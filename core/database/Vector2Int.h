#pragma once
// A pair of whole numbers (grid sizes), written in content as {"x": 7, "y": 8}.
#include "core/database/AssetReader.h"

struct Vector2Int {
  int x = 0;
  int y = 0;
  constexpr bool operator==(const Vector2Int&) const = default;
  void Read(const AssetReader& in) {
    in.Read("x", x);
    in.Read("y", y);
  }
};
