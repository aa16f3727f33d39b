/*
 * Reports a tap on a slot as handled, and empties a slot by handing its item back to the caller
 * undestroyed.
 */
#include "board/tiles/BackpackTileManager.h"

#include "core/Logger.h"

namespace Grids {

bool BackpackTileManager::OnClicked() {
  Logger::LogInfo(this, "Backpack tile clicked");
  return true;
}

ItemManager* BackpackTileManager::DisattachItem() {
  ItemManager* item = _AttachedItem.get();
  _AttachedItem.Reset();
  _TileState = BackpackGridTileState::EMPTY;
  return item;
}

}  // namespace Grids
