#pragma once
// A pair of whole numbers: a tile's place on a grid (column x from the left, row y from the top)
// or a grid's size. Saved and written in content as {"x": .., "y": ..}.

struct Vector2Int {
  int x = 0;
  int y = 0;

  constexpr bool operator==(const Vector2Int&) const = default;

  template <class V>
  void Fields(V& v) {
    v("x", x);
    v("y", y);
  }
  template <class Reader>
  void Read(const Reader& in) {
    in.Read("x", x);
    in.Read("y", y);
  }
};
