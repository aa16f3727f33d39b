#pragma once
// Game::MiniGame::Halloween::CandyGrid: the board of a level's candies, under the pumpkins.
#include <vector>

#include "minigames/candy/Grid.h"

namespace Game::MiniGame::Halloween {

class CandyGridItem;
class ObstructorsGrid;

class CandyGrid : public Grid {
 public:
  // Tells each candy which of its tiles the pumpkin grid covers.
  void SetupObstructors(ObstructorsGrid* pumpkins);
  // A pumpkin was broken at (x, y): every candy still on the board hears of it.
  void OnObstructorRemovedAt(int x, int y);
  // The candies still on the board (not freed), column by column.
  std::vector<CandyGridItem*> Candies() const;
};

}  // namespace Game::MiniGame::Halloween
