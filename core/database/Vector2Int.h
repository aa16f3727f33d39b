#pragma once
// A tile's place on a grid: column x from the left, row y from the top. Saved as {"x":..,"y":..}.

struct Vector2Int {
  int x = 0;
  int y = 0;

  bool operator==(const Vector2Int&) const = default;

  template <class V>
  void Fields(V& v) {
    v("x", x);
    v("y", y);
  }
};
