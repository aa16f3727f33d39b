/*
 * Keeps a board as a flat array of item references and converts between tiles and points on the
 * board. InitGrid sets the dimensions that the bounds checks, the array index and the hit test
 * rely on, so it must run before anything is placed. An item is stored at its top-left tile alone;
 * the other tiles it covers do not refer to it. Touches are passed to click handlers that do
 * nothing here and are meant for derived grids.
 */
#include "minigames/candy/Grid.h"

#include <string>

#include "core/Logger.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransformUtility.h"
#include "minigames/candy/GridItem.h"

namespace Game::MiniGame::Halloween {

void Grid::Start() {
  _rectTransform = GetComponent<engine::RectTransform>();
  // A board sized earlier may already hold items, and a second InitGrid would drop its references
  // to them.
  if (!_initialized) InitGrid(gridTileSize.x, gridTileSize.y);
}

void Grid::Update() {
  if (!interactable_ || engine::Input::touchCount() < 1) return;
  switch (engine::Input::GetTouch(0).phase) {
    case engine::TouchPhase::Began: OnClickStart(); break;
    case engine::TouchPhase::Moved: OnClickHeld(); break;
    case engine::TouchPhase::Ended: OnClickEnd(); break;
    default: break;
  }
}

void Grid::InitGrid(int width, int height) {
  _initialized = true;
  if (!canvas) canvas = GetComponentInParent<engine::Canvas>();
  // A negative number would turn into a huge one in the casts to size_t below.
  if (width < 0 || height < 0) {
    Logger::LogWarning(this, engine::Format("A board of {0} x {1} tiles cannot be built; it stays empty", width, height));
    width = height = 0;
  }
  gridTileSize = {width, height};
  // Tiles are stored column by column: on a board 5 wide and 4 high, tile (2, 3) is entry 2 * 4 +
  // 3 = 11.
  items_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), nullptr);
  gridSize = {tileSize.x * static_cast<float>(width), tileSize.y * static_cast<float>(height)};
  if (!_rectTransform) _rectTransform = GetComponent<engine::RectTransform>();
  if (_rectTransform) _rectTransform->SetSizeDelta(gridSize);
}

bool Grid::IsPositionInsideGrid(engine::Vec2 p) const {
  const engine::Vec2 g = GridPosition();
  // The board reaches downwards into negative y, so one 300 high spans 0 to -300.
  return g.x <= p.x && p.x <= g.x + gridSize.x && g.y - gridSize.y <= p.y && p.y <= g.y;
}

Vector2Int Grid::GetTileIndexFromPosition(engine::Vec2 p) const {
  // Tile sizes of zero or less are refused too, as the divisions below need a positive one.
  if (!IsPositionInsideGrid(p) || tileSize.x <= 0 || tileSize.y <= 0) return {-1, -1};
  const engine::Vec2 g = GridPosition();
  // With 100-unit tiles the point (250, -130) gives 2.5 and 1.3, cut to tile (2, 1).
  return {static_cast<int>((p.x - g.x) / tileSize.x), static_cast<int>((g.y - p.y) / tileSize.y)};
}

engine::Vec2 Grid::GetPositionForItem(const GridItem& item, int x, int y) const {
  const Vector2Int size = item.Size();
  // Half the item's extent leads from its corner to its centre: a 2 x 1 item at (1, 0) on 100-unit
  // tiles is centred at (200, -50).
  return {tileSize.x * static_cast<float>(x) + tileSize.x * static_cast<float>(size.x) * 0.5f,
          -(tileSize.y * static_cast<float>(y) + tileSize.y * static_cast<float>(size.y) * 0.5f)};
}

engine::Vec2 Grid::GetPositionFromTileIndex(int x, int y) const {
  return {tileSize.x * static_cast<float>(x) + tileSize.x * 0.5f, -(tileSize.y * static_cast<float>(y) + tileSize.y * 0.5f)};
}

bool Grid::IsInsideBoard(int x, int y) const { return x >= 0 && y >= 0 && x < gridTileSize.x && y < gridTileSize.y; }

bool Grid::CheckTile(int x, int y, const char* what) const {
  if (IsInsideBoard(x, y)) return true;
  Logger::LogWarning(this, engine::Format("{0} ({1}, {2}), outside the {3} x {4} board, skipping!", what, x, y,
                                          gridTileSize.x, gridTileSize.y));
  return false;
}

void Grid::PlaceItem(GridItem* item, Vector2Int tile) {
  if (!item || !CheckTile(tile.x, tile.y, "Tried to place an item at")) return;
  // Changed only once the tile has passed the check, so a refused item keeps its former position.
  item->position = tile;
  if (!item->rectTransform) item->rectTransform = item->GetComponent<engine::RectTransform>();
  if (auto* rect = item->rectTransform.get()) {
    // The parent is set first, because the position below is a point in the container's frame.
    if (_itemContainer) rect->SetParent(_itemContainer.get(), false);
    const engine::Vec2 at = GetPositionForItem(*item, tile.x, tile.y);
    rect->SetLocalPosition({at.x, at.y, 0});
  }
  items_[static_cast<std::size_t>(tile.x) * static_cast<std::size_t>(gridTileSize.y) + static_cast<std::size_t>(tile.y)] =
      item;
}

void Grid::PlaceItem(GridItem* item, int x, int y) {
  if (!item) return;
  // Stays set even when the tile is then refused.
  item->grid = this;
  PlaceItem(item, Vector2Int{x, y});
}

void Grid::RemoveAndDestroyItem(Vector2Int tile) {
  if (!CheckTile(tile.x, tile.y, "Tried to remove an item at")) return;
  auto& entry = items_[static_cast<std::size_t>(tile.x) * static_cast<std::size_t>(gridTileSize.y) +
                       static_cast<std::size_t>(tile.y)];
  if (!entry) return;
  engine::Object::Destroy(entry->gameObject());
  entry = nullptr;
}

void Grid::RemoveItem(Vector2Int tile) {
  if (!IsInsideBoard(tile.x, tile.y)) {
    Logger::LogWarning(this, "Tried to remove item from outside the grid, skipping!");
    return;
  }
  items_[static_cast<std::size_t>(tile.x) * static_cast<std::size_t>(gridTileSize.y) + static_cast<std::size_t>(tile.y)] =
      nullptr;
}

GridItem* Grid::GetItem(int x, int y) const {
  if (!CheckTile(x, y, "Asked for the item at")) return nullptr;
  return items_[static_cast<std::size_t>(x) * static_cast<std::size_t>(gridTileSize.y) + static_cast<std::size_t>(y)].get();
}

void Grid::Clear() {
  // Only the objects go; the array keeps its size until the next InitGrid replaces it.
  for (const auto& item : items_)
    if (item) engine::Object::Destroy(item->gameObject());
}

std::optional<engine::Vec2> Grid::PointerOnBoard() const {
  if (!_itemContainer || engine::Input::touchCount() < 1) return std::nullopt;
  return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*_itemContainer,
                                                                           engine::Input::GetTouch(0).position);
}

}  // namespace Game::MiniGame::Halloween
