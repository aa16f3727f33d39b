#pragma once
// Grids::WorldTileManager: a cell of the world grid. Besides the shared rules it carries the
// per-tile save values of chests and wands along when items move, defuses bombs only with their
// required item, and turns double taps on coins and taps on chests into their use.
#include "board/tiles/TileManager.h"
#include "core/database/AudioType.h"

namespace Grids {

class WorldTileVisualsManager;

class WorldTileManager : public TileManager<WorldGridTileState> {
 public:
  static constexpr float _clickResetTime = 0.4f;

  bool _ReadyToPick = false;
  bool _duringAnim = false;
  bool _IsTileTheSameAsSelected = false;
  int _onClickedCount = 0;
  AudioType _BombExplode{};

  bool ReadyToPick() const { return _ReadyToPick; }
  bool IsTileTheSameAsSelected() const { return _IsTileTheSameAsSelected; }
  void IsTileTheSameAsSelected(bool value) { _IsTileTheSameAsSelected = value; }
  WorldTileVisualsManager* worldVisuals() const;

  void Start() override;

  bool OnClicked() override;
  bool CanTakeItemFromTile() override;
  bool CanBeSelected() override;
  bool CanAttachItemToTile() override { return CanAttachItem(); }
  bool CanMergeItems(ItemManager* item) override;
  ItemManager* DisattachItem() override;
  void OnTileSwapped() override;
  void OnTileItemDestroyed() override;
  void OnMergedDone() override;
  void OnTileGrabbed() override;
  void OnItemDisattached() override;
  void OnDuplicateUnlocked() override;

  void SetStateEmpty() override { _TileState = WorldGridTileState::EMPTY; }
  bool CanAttachItem() override { return _TileState == WorldGridTileState::EMPTY; }
  void SetStateAfterAttachingItem() override;
  void SetCustomStateAfterAttachingItem(WorldGridTileState state) override { _TileState = state; }
  void SetTileStateIcon() override;
  bool CanDisattachItem() override { return _TileState == WorldGridTileState::ITEM; }
  void SetStateAfterItemDisattached() override { _TileState = WorldGridTileState::EMPTY; }
  bool CanDestroyItem() override { return _TileState == WorldGridTileState::ITEM; }
  bool CanSwapItems(WorldGridTileState first, WorldGridTileState second) override {
    return first == WorldGridTileState::ITEM && second == WorldGridTileState::ITEM;
  }

  // The tile's item is wanted by a whim quest; `immediately` has no effect.
  void SetReadyToPick(bool value, bool immediately = false);
  void SetStateAfterHalfLockedMerging();
  void SetStateAfterFullLockedToHalfLockedUnlock();
  void OnBombSpawned();
  void OnBombExplosion();
  void PlayExplosionParticle();
  // This tile's own threat mark.
  void ToggleBombRangeTile(bool on);
  // The threat mark of this tile and of every tile in the bomb's blast lines.
  void ToggleAllBombRange(bool on);

 protected:
  void CarrySaveRow(ItemManager* item, bool attachedFromSwap) override;
  void SwapSaveRows(ITileManager* first, ITileManager* second) override;

 private:
  void ResetClickCount() { _onClickedCount = 0; }
  engine::InvokeId resetInvoke_ = 0;
};

}  // namespace Grids
