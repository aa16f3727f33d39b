/*
 * Gives a board item its size, its grid and its authoring moves. The plain and the turned size are
 * kept side by side, so a turn only flips a flag and adds to the angle.
 */
#include "minigames/candy/GridItem.h"

#include "engine/core/GameObject.h"
#include "minigames/candy/Grid.h"

namespace Game::MiniGame::Halloween {

void GridItem::Awake() { rectTransform = GetComponent<engine::RectTransform>(); }

void GridItem::Size(Vector2Int size) {
  _size = size;
  RecalculateRotatedSize();
}

void GridItem::Initialize(Grid* owner) {
  grid = owner;
  rectTransform = GetComponent<engine::RectTransform>();
}

void GridItem::Rotate(float angle) {
  rotated = !rotated;
  if (auto* t = transform()) {
    engine::Vec3 e = t->localEulerAngles();
    t->SetLocalEulerAngles({e.x, e.y, e.z + angle});
  }
}

void GridItem::AlignItemToGrid() {
  Grid* owner = grid.get();
  if (!owner || !rectTransform) return;
  // PlaceItem overwrites the position, so the old anchor is cleared while it is still known. An
  // item now lying off the board ends up unanchored.
  owner->RemoveItem(position);
  // The centre of the top-left tile, from the item's own centre.
  const engine::Vec3 at = rectTransform->localPosition();
  const engine::Vec2 size = rectTransform->sizeDelta();
  const engine::Vec2 topLeftTile{at.x - size.x * 0.5f + owner->tileSize.x * 0.5f,
                                 at.y + size.y * 0.5f - owner->tileSize.y * 0.5f};
  owner->PlaceItem(this, owner->GetTileIndexFromPosition(topLeftTile));
}

}  // namespace Game::MiniGame::Halloween
