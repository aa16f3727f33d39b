/*
 * Answers what may be done with a backpack slot from its _TileState. ITEM lets the item be
 * selected, detached or swapped with another ITEM slot, EMPTY lets one be attached, and other
 * states refuse all of these. The hooks for attaching and detaching move the state between the
 * two.
 */
#pragma once
// Grids::BackpackTileManager: a slot of the backpack. Only plain items and coins enter it, so it
// keeps no save values of its own and offers no taps.
#include "board/tiles/TileManager.h"

namespace Grids {

class BackpackTileManager : public TileManager<BackpackGridTileState> {
 public:
  // Overrides the state in ChangeIcon, which then picks _NextToUnlockSprite. Setting it redraws
  // nothing by itself.
  bool _IsNextToUnlock = false;

  bool IsNextToUnlock() const { return _IsNextToUnlock; }
  void IsNextToUnlock(bool value) { _IsNextToUnlock = value; }

  bool OnClicked() override;
  // Stricter than CanBeSelected: a blocked slot holding an item can be selected, but the item
  // cannot be taken.
  bool CanTakeItemFromTile() override { return _TileState == BackpackGridTileState::ITEM && !_IsBlocked; }
  bool CanBeSelected() override { return _TileState == BackpackGridTileState::ITEM; }
  // Throws instead of answering; CanAttachItem is the test for a free slot.
  bool CanAttachItemToTile() override { throw NotImplemented("BackpackTileManager::CanAttachItemToTile"); }
  ItemManager* DisattachItem() override;

  void SetStateEmpty() override { _TileState = BackpackGridTileState::EMPTY; }
  bool CanAttachItem() override { return _TileState == BackpackGridTileState::EMPTY; }
  void SetStateAfterAttachingItem() override { _TileState = BackpackGridTileState::ITEM; }
  void SetCustomStateAfterAttachingItem(BackpackGridTileState state) override { _TileState = state; }
  void SetTileStateIcon() override {
    if (auto* v = visuals()) v->ChangeIcon();
  }
  bool CanDisattachItem() override { return _TileState == BackpackGridTileState::ITEM; }
  void SetStateAfterItemDisattached() override { _TileState = BackpackGridTileState::EMPTY; }
  bool CanDestroyItem() override { throw NotImplemented("BackpackTileManager::CanDestroyItem"); }
  bool CanSwapItems(BackpackGridTileState first, BackpackGridTileState second) override {
    // An ITEM slot and an EMPTY one give false.
    return first == BackpackGridTileState::ITEM && second == BackpackGridTileState::ITEM;
  }
};

}  // namespace Grids
