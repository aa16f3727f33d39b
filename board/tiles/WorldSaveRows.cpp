/*
 * Reaches the world grid's save through UserPreferences, and asks nothing of it once the
 * application is quitting.
 */
#include "board/tiles/WorldSaveRows.h"

#include "core/save/UserPreferences.h"

namespace Grids {

// Each link on the way is tested in turn, so callers must be ready for null.
std::shared_ptr<WorldSaveRow> FindWorldSaveRow(Vector2Int index) {
  if (UserPreferences::applicationIsQuitting()) return nullptr;
  UserPreferences* prefs = UserPreferences::Instance();
  if (!prefs || !prefs->gridsSave() || !prefs->gridsSave()->_WorldGridTileSave) return nullptr;
  return prefs->gridsSave()->_WorldGridTileSave->FindRow(index);
}

void SaveGrids() {
  if (UserPreferences::applicationIsQuitting()) return;
  if (UserPreferences* prefs = UserPreferences::Instance()) prefs->SaveGrids();
}

}  // namespace Grids
