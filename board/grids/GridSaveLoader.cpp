/*
 * Fits the shared Load template to the two kinds of grid by handing it, for each, the highest
 * valid state, the states that carry an item, the state a tile without one takes, and the way to
 * measure a duplicate's life. The template walks the rows and calls back here to look up items and
 * log what it had to skip or repair.
 */
#include "board/grids/GridSaveLoader.h"

#include "core/time/StoredTime.h"
#include "engine/core/Log.h"
#include "engine/time/DateTime.h"

namespace Grids {

namespace {

std::string Text(Vector2Int index) { return "(" + std::to_string(index.x) + ", " + std::to_string(index.y) + ")"; }

}  // namespace

// A LOCKED or HALF_LOCKED row whose item is not found becomes EMPTY, so the tile loses its lock
// with its item.
std::vector<LoadedWorldTile> GridSaveLoader::LoadWorld(const WorldGrid& layout, WorldGridTileSave& save,
                                                       const std::vector<const ::Item*>& items,
                                                       std::int64_t nowFileTime, float duplicateLifetime) {
  // A negative setting counts as 0, so a duplicate's life is never measured against a negative
  // length.
  const float lifetime = std::max(duplicateLifetime, 0.0f);
  // DUPLICATE is passed as the highest state a row may have; a number above it is reported and
  // reset before the item lookup.
  return Load(
      layout, save, items, WorldGridTileState::DUPLICATE,
      [](WorldGridTileState s) {
        return s == WorldGridTileState::ITEM || s == WorldGridTileState::HALF_LOCKED ||
               s == WorldGridTileState::LOCKED;
      },
      // The world grid treats a tile saved as DUPLICATE as holding nothing.
      [](WorldGridTileState) { return WorldGridTileState::EMPTY; },
      [&](const GridTileForSave<WorldGridTileState>& row) {
        // A creation date after now (a clock set back) must not give a duplicate more than its
        // whole life.
        return static_cast<float>(StoredTime::RemainingSeconds(StoredTime::FromFileTime(row._DateOfCreation),
                                                               lifetime, StoredTime::FromFileTime(nowFileTime)));
      });
}

std::vector<LoadedBackpackTile> GridSaveLoader::LoadBackpack(const BackpackGrid& layout, BackpackGridTileSave& save,
                                                             const std::vector<const ::Item*>& items) {
  return Load(
      layout, save, items, BackpackGridTileState::LOCKED,
      [](BackpackGridTileState s) { return s == BackpackGridTileState::ITEM; },
      [](BackpackGridTileState s) {
        // A locked slot stays locked without an item, while an ITEM slot whose item is not found
        // becomes EMPTY.
        return s == BackpackGridTileState::LOCKED ? s : BackpackGridTileState::EMPTY;
      },
      [](const GridTileForSave<BackpackGridTileState>&) { return 0.0f; });
}

// The list may contain null entries, which are passed over.
const ::Item* GridSaveLoader::FindItem(const std::vector<const ::Item*>& items, const std::string& id) {
  for (const ::Item* item : items)
    if (item && item->ID == id) return item;
  return nullptr;
}

void GridSaveLoader::WarnUnknownTile(Vector2Int index) {
  engine::Log::Warning("The grid has no tile " + Text(index) + "; its saved row was skipped.");
}

void GridSaveLoader::WarnSecondRow(Vector2Int index) {
  engine::Log::Warning("The tile " + Text(index) + " is saved twice; the second row was skipped.");
}

void GridSaveLoader::WarnUnknownState(Vector2Int index, int state) {
  engine::Log::Warning("The tile " + Text(index) + " was saved in the unknown state " + std::to_string(state) +
                       "; it loads empty.");
}

void GridSaveLoader::ReportMissingItem(const std::string& id) { engine::Log::Error("Item " + id + " not found!"); }

}  // namespace Grids
