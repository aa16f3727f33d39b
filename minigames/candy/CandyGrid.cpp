/*
 * Ties the candies to the pumpkins lying over them. Both methods work on the candies not yet
 * freed: SetupObstructors has each collect the tiles where the pumpkin grid holds an item, and
 * OnObstructorRemovedAt passes a broken pumpkin's tile on to them. The pumpkins must be placed
 * before the collecting, since an empty tile adds nothing.
 */
#include "minigames/candy/CandyGrid.h"

#include "core/Logger.h"
#include "core/database/content/HalloweenItem.h"
#include "minigames/candy/CandyGridItem.h"
#include "minigames/candy/ObstructorsGrid.h"

namespace Game::MiniGame::Halloween {

std::vector<CandyGridItem*> CandyGrid::Candies() const {
  std::vector<CandyGridItem*> out;
  for (int x = 0; x < gridTileSize.x; ++x)
    for (int y = 0; y < gridTileSize.y; ++y)
      if (auto* candy = dynamic_cast<CandyGridItem*>(GetItem(x, y)); candy && !candy->IsFreed()) out.push_back(candy);
  return out;
}

void CandyGrid::SetupObstructors(ObstructorsGrid* pumpkins) {
  if (!pumpkins) return;
  for (CandyGridItem* candy : Candies()) {
    const Vector2Int at = candy->position, size = candy->Size();
    bool beyond = false;
    for (int i = at.x; i < at.x + size.x; ++i)
      for (int j = at.y; j < at.y + size.y; ++j) {
        if (!pumpkins->IsInsideBoard(i, j)) {
          beyond = true;
          continue;
        }
        if (pumpkins->GetItem(i, j)) candy->AddObstructor({i, j});
      }
    if (beyond)
      Logger::LogWarning(this, "The candy " + std::string(candy->itemData ? candy->itemData->ID : "?") +
                                   " reaches beyond the board; its tiles off the board hold no pumpkin");
  }
}

void CandyGrid::OnObstructorRemovedAt(int x, int y) {
  // Candies() builds a list of its own, so a candy that frees itself here does not disturb the
  // loop.
  for (CandyGridItem* candy : Candies()) candy->OnObstructorRemoved({x, y});
}

}  // namespace Game::MiniGame::Halloween
