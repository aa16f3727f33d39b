#pragma once
// Grids::GridSaveLoader: reads a grid's save rows back against its layout, so a grid controller
// knows what each tile holds before it builds a single live item. A broken row costs only its
// own tile: a saved item the content no longer has leaves the tile empty, a row for a tile the
// layout does not have (or a second row for the same tile) is skipped, and counts the file
// cannot mean (negative taps, more wand uses than the wand has, a state the grid does not know)
// are brought back into range in the row itself, so every later reader of the row sees them
// sane. A row whose item is gone is rewritten as the empty tile it now is.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/database/content/BackpackGrid.h"
#include "core/database/content/Item.h"
#include "core/database/content/WorldGrid.h"
#include "core/save/records/GridsSave.h"
#include "engine/time/DateTime.h"

namespace Grids {

// What one tile holds after loading. `row` is the tile's save row (the first with its index).
template <class TState>
struct LoadedTile {
  Vector2Int index;
  TState state{};
  const ::Item* item = nullptr;  // none for a tile without an item
  bool isDuplicate = false;
  float duplicateLifeLeft = 0;  // seconds a duplicate has left; 0 for other items
  std::shared_ptr<GridTileForSave<TState>> row;
};

using LoadedWorldTile = LoadedTile<WorldGridTileState>;
using LoadedBackpackTile = LoadedTile<BackpackGridTileState>;

class GridSaveLoader {
 public:
  // The world grid's tiles, one entry per save row that matches a tile, in row order. Rows in
  // the ITEM, HALF_LOCKED and LOCKED states hold an item; a DUPLICATE tile holds nothing. A
  // duplicate's life is `duplicateLifetime` seconds from its creation, measured at
  // `nowFileTime` (the game clock's time as a file time) and kept between 0 and the lifetime.
  static std::vector<LoadedWorldTile> LoadWorld(const WorldGrid& layout, WorldGridTileSave& save,
                                                const std::vector<const ::Item*>& items, std::int64_t nowFileTime,
                                                float duplicateLifetime);
  // The backpack's slots the same way: only ITEM slots hold an item, a duplicate there keeps its
  // flag with no life left.
  static std::vector<LoadedBackpackTile> LoadBackpack(const BackpackGrid& layout, BackpackGridTileSave& save,
                                                      const std::vector<const ::Item*>& items);

  // The first item with that ID in container order, or none.
  static const ::Item* FindItem(const std::vector<const ::Item*>& items, const std::string& id);
  // Keeps a row's chest taps and wand uses within what its item can give (0 to the item's count),
  // never below 0 for any other item, and its duplicate's creation time a valid file time.
  template <class TState>
  static void ClampCounts(GridTileForSave<TState>& row, const ::Item* item);
  // Drops what a row keeps of the item that lay on its tile (duplicate, chest and wand counts,
  // wand cooldown, bomb); the index, state and last item ID stay.
  template <class TState>
  static void ForgetItem(GridTileForSave<TState>& row);

 private:
  // `holdsItem` says which saved states carry an item; every other state loads as
  // `withoutItem` makes it.
  template <class TTile, class TState, class HoldsItem, class WithoutItem, class Life>
  static std::vector<LoadedTile<TState>> Load(const Grid<TTile, TState>& layout, GridSave<TState>& save,
                                              const std::vector<const ::Item*>& items, TState lastState,
                                              HoldsItem holdsItem, WithoutItem withoutItem, Life life);
  static void WarnUnknownTile(Vector2Int index);
  static void WarnSecondRow(Vector2Int index);
  static void WarnUnknownState(Vector2Int index, int state);
  static void ReportMissingItem(const std::string& id);
};

template <class TState>
void GridSaveLoader::ClampCounts(GridTileForSave<TState>& row, const ::Item* item) {
  const int chestMax = item && item->Type() == ItemType::CHEST ? std::max(item->Chest_DropCount(), 0) : INT32_MAX;
  const int wandMax = item && item->Type() == ItemType::WAND ? std::max(item->Wand_UseCount(), 0) : INT32_MAX;
  // A creation time outside what a date can hold would make every later date reader throw.
  constexpr std::int64_t maxFileTime = engine::DateTime::MaxTicks - engine::DateTime::FileTimeOffsetTicks;
  row._DateOfCreation = std::clamp<std::int64_t>(row._DateOfCreation, 0, maxFileTime);
  row._Chest_LeftCountToClick = std::clamp(row._Chest_LeftCountToClick, 0, chestMax);
  row._Wand_LeftCountUse = std::clamp(row._Wand_LeftCountUse, 0, wandMax);
}

template <class TState>
void GridSaveLoader::ForgetItem(GridTileForSave<TState>& row) {
  row._IsDuplicate = false;
  row._DateOfCreation = 0;
  row._Chest_LeftCountToClick = 0;
  row._Wand_LeftCountUse = 0;
  row._IsOnWandCooldown = false;
  row._WandCooldownStartedTime.clear();
  row._Bomb_HasBomb = false;
  row._Bomb_CooldownStartedTimeTicks = 0;
  row._Bomb_RequiredItem = {};
}

template <class TTile, class TState, class HoldsItem, class WithoutItem, class Life>
std::vector<LoadedTile<TState>> GridSaveLoader::Load(const Grid<TTile, TState>& layout, GridSave<TState>& save,
                                                     const std::vector<const ::Item*>& items, TState lastState,
                                                     HoldsItem holdsItem, WithoutItem withoutItem, Life life) {
  std::vector<LoadedTile<TState>> tiles;
  auto& next = save._NextTileToUnlockIndex;
  next.x = std::clamp(next.x, 0, std::max(layout.Width() - 1, 0));
  next.y = std::clamp(next.y, 0, std::max(layout.Height() - 1, 0));
  for (const auto& row : save._GridTilesForSave) {
    if (!row) continue;
    if (!layout.GetTile(row->_Index)) {
      WarnUnknownTile(row->_Index);
      continue;
    }
    const bool seen = std::any_of(tiles.begin(), tiles.end(), [&](const auto& t) { return t.index == row->_Index; });
    if (seen) {
      WarnSecondRow(row->_Index);
      continue;
    }
    const int state = static_cast<int>(row->_State);
    if (state < 0 || state > static_cast<int>(lastState)) {
      WarnUnknownState(row->_Index, state);
      row->_State = TState{};
      ForgetItem(*row);
    }
    LoadedTile<TState> tile;
    tile.index = row->_Index;
    tile.row = row;
    tile.state = withoutItem(row->_State);
    if (holdsItem(row->_State)) {
      tile.item = FindItem(items, row->_ItemID);
      if (!tile.item) {
        ReportMissingItem(row->_ItemID);
        // The row says what the tile now is, so the next item to land there starts clean.
        row->_State = tile.state;
        ForgetItem(*row);
      }
    }
    ClampCounts(*row, tile.item);
    if (tile.item) {
      tile.state = row->_State;
      tile.isDuplicate = row->_IsDuplicate;
      tile.duplicateLifeLeft = row->_IsDuplicate ? life(*row) : 0.0f;
    }
    tiles.push_back(std::move(tile));
  }
  return tiles;
}

}  // namespace Grids
