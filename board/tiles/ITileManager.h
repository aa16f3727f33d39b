#pragma once
// Grids::ITileManager: one cell of a grid as controllers, items and other subsystems see it.
#include "core/Vector2Int.h"

namespace engine {
class RectTransform;
class GameObject;
}  // namespace engine

class ItemManager;

namespace Grids {

class ITileManager {
 public:
  virtual ~ITileManager() = default;

  virtual engine::RectTransform* RectTransform() const = 0;
  virtual ItemManager* AttachedItem() const = 0;
  virtual Vector2Int TileIndex() const = 0;
  // True while an item is flying onto the tile.
  virtual bool IsBlocked() const = 0;
  // A tap on the already selected tile; true when it did something.
  virtual bool OnClicked() = 0;
  virtual bool Selected() const = 0;
  virtual void SetSelected(bool value) = 0;
  // Shows or hides the selection highlight.
  virtual void Turn(bool on) = 0;
  virtual bool CanTakeItemFromTile() = 0;
  virtual bool CanBeSelected() = 0;
  virtual void SwapItems(ITileManager* first, ITileManager* second) = 0;
  // Shows or hides the glow that marks the tile as a merge target.
  virtual void MergableParticleTurn(bool on) = 0;
  virtual void OnTileSwapped() = 0;
  virtual void OnTileItemMovedToAnother() = 0;
  virtual void AttachItem(ItemManager* item, bool withAnimation, bool attachedFromSwap) = 0;
  virtual ItemManager* DisattachItem() = 0;
  virtual bool DestroyItem() = 0;
  virtual void OnTileItemDestroyed() = 0;
  virtual bool CanAttachItemToTile() = 0;
  virtual bool CanMergeItems(ItemManager* item) = 0;
  virtual void OnMergedDone() = 0;
  virtual void OnTileGrabbed() = 0;

  // The scene object the tile sits on.
  virtual engine::GameObject* TileObject() const = 0;
};

}  // namespace Grids

using Grids::ITileManager;
