/*
 * Lays a pumpkin on each tile of the candy grid and takes them off again, one by one for taps or
 * all at once. A tap passes through the checks for pause, hammers and tile before anything
 * changes; then the pumpkin goes, the screen hears of the hammer and the candy grid hears of the
 * bare tile. Recreate takes its size from the candy grid, which must already have the new level's
 * size.
 */
#include "minigames/candy/ObstructorsGrid.h"

#include "core/database/content/HalloweenMiniGameSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/text/Format.h"
#include "minigames/candy/CandyGame.h"
#include "minigames/candy/CandyGrid.h"
#include "minigames/candy/HalloweenMinigame.h"
#include "minigames/candy/ObstructorGridItem.h"

namespace Game::MiniGame::Halloween {

namespace {
void PlayBreakSound() {
  if (const auto* settings = CandyGame::Settings()) CandyGame::PlaySound(settings->pumpkinDestroyAudioClip);
}
}  // namespace

void ObstructorsGrid::OnClickStart() {
  HalloweenMinigame* screen = HalloweenMinigame::Instance.get();
  if (screen && screen->paused) return;
  const HalloweenMiniGameSave* record = CandyGame::Record();
  // With no record or no hammers left, a tap goes on only where taps are free.
  if ((!record || record->halloweenCurrencyCount <= 0) && !CandyGame::TapsAreFree()) return;
  const auto point = PointerOnBoard();
  if (!point || !IsPositionInsideGrid(*point)) return;
  const Vector2Int tile = GetTileIndexFromPosition(*point);
  // A point on the right or bottom edge maps one past the board.
  if (!IsInsideBoard(tile.x, tile.y)) return;
  auto* pumpkin = dynamic_cast<ObstructorGridItem*>(GetItem(tile.x, tile.y));
  // A bare tile ends the tap here, so a second tap on the same place spends no hammer.
  if (!pumpkin) return;
  // The particles read the pumpkin's position, so this comes before the removal.
  pumpkin->OnBeingDestroyed();
  PlayBreakSound();
  RemoveAndDestroyItem(tile);
  // The hammer is spent before the candies hear of the tap, so the write of a candy it frees
  // holds the tap whole: the pumpkin gone and its hammer with it.
  if (screen) screen->OnHammerUsed();
  if (_candyGrid) _candyGrid->OnObstructorRemovedAt(tile.x, tile.y);
}

void ObstructorsGrid::Recreate() {
  CandyGrid* candies = _candyGrid.get();
  if (!candies) return;
  tileSize = candies->tileSize;
  InitGrid(candies->gridTileSize.x, candies->gridTileSize.y);
  for (int x = 0; x < gridTileSize.x; ++x)
    for (int y = 0; y < gridTileSize.y; ++y) PlaceObstructor(x, y);
  // Comes last, so that the candies look at a finished cover.
  candies->SetupObstructors(this);
}

void ObstructorsGrid::PlaceObstructor(int x, int y) {
  if (!CheckTile(x, y, "Tried to place a pumpkin at")) return;
  if (_obstructorItem.empty() || !engine::Engine::Current().templates.Has(_obstructorItem)) return;
  engine::GameObject* go = engine::Instantiate(_obstructorItem, nullptr);
  auto* pumpkin = go ? go->GetComponent<ObstructorGridItem>() : nullptr;
  if (!pumpkin) {
    // A template without the pumpkin component would otherwise leave a stray object behind.
    if (go) engine::Object::Destroy(go);
    return;
  }
  go->SetName(engine::Format("OBSTRUCTOR ({0}, {1})", x, y));
  PlaceItem(pumpkin, x, y);
  // Needs the grid and position of a placed item, so it follows PlaceItem.
  pumpkin->SetupSprite();
}

void ObstructorsGrid::DestroyRemainingObstructors() {
  if (!initialized()) return;
  int removed = 0;
  for (int x = 0; x < gridTileSize.x; ++x)
    for (int y = 0; y < gridTileSize.y; ++y) {
      auto* pumpkin = dynamic_cast<ObstructorGridItem*>(GetItem(x, y));
      if (!pumpkin) continue;
      pumpkin->OnBeingDestroyed();
      RemoveAndDestroyItem(pumpkin->position);
      ++removed;
    }
  // One sound for the whole sweep, and none when the board was already bare.
  if (removed > 0) PlayBreakSound();
}

int ObstructorsGrid::Count() const {
  int count = 0;
  for (int x = 0; x < gridTileSize.x; ++x)
    for (int y = 0; y < gridTileSize.y; ++y)
      if (GetItem(x, y)) ++count;
  return count;
}

}  // namespace Game::MiniGame::Halloween
