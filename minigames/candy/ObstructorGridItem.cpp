/*
 * Chooses a pumpkin's picture from its place on the board and leaves a burst of particles where it
 * stood. ObstructorsGrid calls SetupSprite after placing the item and OnBeingDestroyed before
 * removing it.
 */
#include "minigames/candy/ObstructorGridItem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "minigames/candy/Grid.h"

namespace Game::MiniGame::Halloween {

// Corners are tested before edges, since a corner tile also meets the edge tests. On a 7 x 7 board
// (6, 0) gives 3, (6, 3) gives 6 and (3, 3) gives 0.
int ObstructorGridItem::GetSpriteIndex(int w, int h, int x, int y) {
  if (w == 1 && h == 1) return 0;
  if (x == 0 && y == 0) return 1;
  if (x == 0 && y == h - 1) return 2;
  if (x == w - 1 && y == 0) return 3;
  if (x == 0) return 5;
  if (x == w - 1 && y == h - 1) return 4;
  if (x == w - 1) return 6;
  if (y == 0) return 7;
  if (y == h - 1) return 8;
  return 0;
}

void ObstructorGridItem::SetupSprite() {
  if (!grid) return;
  const int index = GetSpriteIndex(grid->gridTileSize.x, grid->gridTileSize.y, position.x, position.y);
  if (!image) image = GetComponent<engine::Image>();
  if (image && index < static_cast<int>(_obstructorSprites.size())) image->SetSprite(_obstructorSprites[index]);
}

void ObstructorGridItem::OnBeingDestroyed() {
  if (_particleTemplate.empty() || !engine::Engine::Current().templates.Has(_particleTemplate)) return;
  engine::GameObject* particles = engine::Instantiate(_particleTemplate, nullptr);
  if (!particles) return;
  particles->transform()->SetPosition(transform()->position());
  // Parented to the canvas, not to the tile, so the burst outlives the pumpkin.
  if (grid && grid->canvas) particles->transform()->SetParent(grid->canvas->transform(), true);
}

}  // namespace Game::MiniGame::Halloween
