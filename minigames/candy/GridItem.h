#pragma once
// Game::MiniGame::Halloween::GridItem: something anchored on a candy-game board at the tile of
// its top-left corner, covering Size() tiles from there. The candy and the pumpkin derive from
// it; InteractableGridItem is the plain kind with no behaviour.
#include "core/Vector2Int.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Game::MiniGame::Halloween {

class Grid;

class GridItem : public engine::Component {
 public:
  Vector2Int position{0, 0};
  Vector2Int _size{1, 1};
  Vector2Int _rotatedSize{1, 1};
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<Grid> grid;
  bool rotated = false;

  // Takes its own rectangle.
  void Awake() override;

  Vector2Int Size() const { return rotated ? _rotatedSize : _size; }
  void Size(Vector2Int size);
  void Initialize(Grid* owner);

  // Level authoring: a quarter turn toggles the rotated size; anchoring where the item lies now.
  void Rotate(float angle);
  void AlignItemToGrid();

 private:
  void RecalculateRotatedSize() { _rotatedSize = {_size.y, _size.x}; }
};

class InteractableGridItem : public GridItem {};

}  // namespace Game::MiniGame::Halloween
