#pragma once
// Game::MiniGame::Halloween::CandyGridItem: one candy on the candy grid, covering one or more
// tiles. Once the last pumpkin over it is broken it is freed: its bag slot is marked filled,
// the game is written, and a flying copy of it sets off for the bag while the candy goes.
#include <string>
#include <vector>

#include "core/Vector2Int.h"
#include "core/database/content/HalloweenLevel.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "minigames/candy/GridItem.h"

class HalloweenItem;

namespace Game::MiniGame::Halloween {

class BagSlot;

class CandyGridItem : public GridItem {
 public:
  const HalloweenItem* itemData = nullptr;
  std::vector<Vector2Int> _obstructedPositions;
  std::string _animatedCandyObject;  // template of the flying candy
  HalloweenLevel::BagSlot bagSlotData;
  engine::Ref<BagSlot> bagSlot;
  engine::Ref<engine::Image> image;

  bool IsObstructed() const { return !_obstructedPositions.empty(); }
  // Freed: it no longer counts as on the board, though its object lives to the frame's end.
  bool IsFreed() const { return freed_; }

  // Size, picture and slot pictures from the definition.
  void SetItemData(const HalloweenItem* definition);
  void AddObstructor(Vector2Int tile) { _obstructedPositions.push_back(tile); }
  // The pumpkin at `tile` is gone; the last one frees the candy.
  void OnObstructorRemoved(Vector2Int tile);

 private:
  void Free();
  bool freed_ = false;
};

}  // namespace Game::MiniGame::Halloween
