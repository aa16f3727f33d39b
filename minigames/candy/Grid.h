#pragma once
// Game::MiniGame::Halloween::Grid: one board of the candy game - a rectangle of tiles whose
// items are anchored at their top-left tile. The candy grid and the pumpkin grid over it are
// both grids; only the pumpkin grid acts on the touches that every grid routes.
//
// Positions on the board are points of the item container's rectangle, whose origin is the
// board's top-left corner: x grows to the right and y downwards as negative values. Every
// tile accessor checks its tile against the board and logs a warning for one outside it.
#include <optional>
#include <string>
#include <vector>

#include "core/Vector2Int.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Game::MiniGame::Halloween {

class GridItem;

class Grid : public engine::Component {
 public:
  engine::Ref<engine::Canvas> canvas;
  engine::Vec2 tileSize{0, 0};
  Vector2Int gridTileSize{0, 0};
  engine::Vec2 gridSize{0, 0};
  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Ref<engine::RectTransform> _itemContainer;

  bool Interactable() const { return interactable_; }
  void Interactable(bool value) { interactable_ = value; }
  bool initialized() const { return _initialized; }

  // A grid used on its own sizes itself from its editor size; the candy screen sizes its grids
  // before they start.
  void Start() override;
  // Routes the first touch: began, moved and ended reach the three click steps.
  void Update() override;
  virtual void OnClickStart() {}
  virtual void OnClickHeld() {}
  virtual void OnClickEnd() {}

  // A new empty board of width x height tiles; the items of the old board are not touched.
  void InitGrid(int width, int height);
  // All four edges count as inside.
  bool IsPositionInsideGrid(engine::Vec2 position) const;
  // (-1, -1) outside the grid; a point on the right or bottom edge maps one past the board.
  Vector2Int GetTileIndexFromPosition(engine::Vec2 position) const;
  // Where the centre of `item` goes when it is anchored at (x, y), in the container's frame.
  engine::Vec2 GetPositionForItem(const GridItem& item, int x, int y) const;
  engine::Vec2 GetPositionFromTileIndex(Vector2Int tile) const { return GetPositionFromTileIndex(tile.x, tile.y); }
  engine::Vec2 GetPositionFromTileIndex(int x, int y) const;
  // Anchors the item at the tile and moves it there; a tile off the board anchors nothing.
  void PlaceItem(GridItem* item, Vector2Int tile);
  // As above, and makes this grid the item's grid first.
  void PlaceItem(GridItem* item, int x, int y);
  void RemoveAndDestroyItem(Vector2Int tile);
  void RemoveItem(Vector2Int tile);
  // The item anchored at (x, y), or none (also for a tile off the board, with a warning).
  GridItem* GetItem(int x, int y) const;
  // Destroys every anchored item's object.
  void Clear();

  bool IsInsideBoard(int x, int y) const;
  // The grid's top-left corner in the board's frame.
  engine::Vec2 GridPosition() const { return {0, 0}; }
  // The pointer's (first touch's) position on the board; none without a container or a canvas.
  std::optional<engine::Vec2> PointerOnBoard() const;

 protected:
  // Warns about a tile off the board; true when it is on it.
  bool CheckTile(int x, int y, const char* what) const;

 private:
  std::vector<engine::Ref<GridItem>> items_;  // [x * height + y]
  bool interactable_ = true;
  bool _initialized = false;
};

}  // namespace Game::MiniGame::Halloween
