#pragma once
// Game::MiniGame::Halloween::ObstructorGridItem: one pumpkin tile of the cover over the candies.
// Its picture follows its place on the board (corner, edge or inner tile), chosen once when it
// is placed.
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "minigames/candy/GridItem.h"

namespace Game::MiniGame::Halloween {

class ObstructorGridItem : public GridItem {
 public:
  // Inner, the corners top-left, bottom-left, top-right, bottom-right, then the left, right,
  // top and bottom edges.
  std::vector<engine::SpritePtr> _obstructorSprites;
  std::string _particleTemplate;  // the break particles
  engine::Ref<engine::Image> image;

  static int GetSpriteIndex(int width, int height, int x, int y);
  void SetupSprite();
  // The break particles, left where the pumpkin was on the grid's canvas.
  void OnBeingDestroyed();
};

}  // namespace Game::MiniGame::Halloween
