#pragma once
// Grids::GridTile<TState>: one cell of a grid layout: its index, the state it starts in and the
// item lying on it at the start (none for an empty tile). WorldGridTile and BackpackGridTile are
// its two kinds; a backpack slot also carries the price that buys it.
#include "core/Vector2Int.h"
#include "core/database/AssetReader.h"
#include "core/database/content/Currency.h"
#include "core/database/content/GridTileStateNames.h"
#include "core/database/content/Item.h"

namespace Grids {

template <class TState>
class GridTile {
 public:
  Vector2Int _Index;
  TState _State{};
  const ::Item* _Item = nullptr;

  GridTile() = default;
  GridTile(Vector2Int index, TState state) : _Index(index), _State(state) {}

  const Vector2Int& Index() const { return _Index; }
  TState State() const { return _State; }
  void State(TState state) { _State = state; }
  const ::Item* Item() const { return _Item; }

  void Read(const AssetReader& in) {
    in.Read("_Index", _Index);
    in.Read("_State", _State);
    in.Read("_Item", _Item);
  }
};

class WorldGridTile : public GridTile<WorldGridTileState> {
 public:
  using GridTile::GridTile;
};

class BackpackGridTile : public GridTile<BackpackGridTileState> {
 public:
  using GridTile::GridTile;

  const Currency* _CurrencyToUnlock = nullptr;
  int _CurrencyCountToUnlock = 1;

  const Currency* CurrencyToUnlock() const { return _CurrencyToUnlock; }
  int CurrencyCountToUnlock() const { return _CurrencyCountToUnlock; }

  void Read(const AssetReader& in) {
    GridTile::Read(in);
    in.Read("_CurrencyToUnlock", _CurrencyToUnlock);
    in.Read("_CurrencyCountToUnlock", _CurrencyCountToUnlock);
  }
};

}  // namespace Grids
