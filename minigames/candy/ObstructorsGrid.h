#pragma once
// Game::MiniGame::Halloween::ObstructorsGrid: the cover of pumpkins over the candy grid, one
// per tile. A tap breaks the pumpkin under it for a hammer (none on the endless board), which
// may free the candies beneath.
#include <string>

#include "engine/core/Ref.h"
#include "minigames/candy/Grid.h"

namespace Game::MiniGame::Halloween {

class CandyGrid;

class ObstructorsGrid : public Grid {
 public:
  engine::Ref<CandyGrid> _candyGrid;
  std::string _obstructorItem;  // template of a pumpkin tile

  void OnClickStart() override;
  // A pumpkin on every tile of the candy grid's size, then the candies learn what covers them.
  void Recreate();
  // One pumpkin at (x, y); a tile off the board is skipped with a warning.
  void PlaceObstructor(int x, int y);
  // Breaks every pumpkin left, with their particles and one sound; no hammer, no candy told.
  void DestroyRemainingObstructors();
  // The pumpkins still on the board, column by column.
  int Count() const;
};

}  // namespace Game::MiniGame::Halloween
