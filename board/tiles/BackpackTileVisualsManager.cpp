/*
 * Picks a slot's background picture from its tile and hides the second background and the
 * foreground. ChangeIcon reads the tile that FindTile stored, so without an earlier successful
 * lookup it stops after hiding those layers.
 */
#include "board/tiles/BackpackTileVisualsManager.h"

#include "board/tiles/BackpackTileManager.h"
#include "core/database/content/BackpackGrid.h"

namespace Grids {

void BackpackTileVisualsManager::FindTile() {
  // A failed lookup keeps the tile found before.
  if (auto* tile = GetComponent<BackpackTileManager>()) _TileManager = tile;
}

void BackpackTileVisualsManager::OnSettedUp() {
  TileVisualsManager::OnSettedUp();
  if (_SelectedCanvasGroup) _SelectedCanvasGroup->SetAlpha(0);
  if (_SelectedTileImage) _SelectedTileImage->transform()->SetLocalScale({0, 0, 0});
}

void BackpackTileVisualsManager::ChangeIcon() {
  if (_SecondBackgroundTileImage) _SecondBackgroundTileImage->gameObject()->SetActive(false);
  if (_ForegroundTileImage) _ForegroundTileImage->gameObject()->SetActive(false);
  auto* tile = dynamic_cast<BackpackTileManager*>(_TileManager.get());
  if (!tile) return;
  engine::SpritePtr sprite;
  if (tile->IsNextToUnlock())
    sprite = _NextToUnlockSprite;
  else if (_Layout)
    sprite = _Layout->GetSpriteOfTileState(tile->TileState());
  // With no layout or no sprite for the state, the previous picture stays.
  if (sprite && _BackgroundTileImage) _BackgroundTileImage->SetSprite(sprite);
}

}  // namespace Grids
