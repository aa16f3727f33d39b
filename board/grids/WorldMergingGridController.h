#pragma once
// Grids::WorldMergingGridController: the play grid of the merge screen. It builds the current
// world's tiles from the grids save once network time is valid, writes the rows back after
// every change, answers the tile queries of the generator, the backpack, the bag bar, the
// quests and the tutorials, and decides what a drop does: move, merge, open a half-locked
// tile, upgrade with a wand, swap, or go into the backpack or the treasure bag.
#include <tuple>
#include <vector>

#include "board/grids/MergingGridController.h"
#include "board/tiles/IWorldGrid.h"
#include "board/tiles/WorldTileManager.h"
#include "core/database/content/GridTile.h"
#include "core/database/content/WorldGrid.h"
#include "engine/ui/Text.h"

namespace Grids {

class WorldMergingGridVisuals;
class IItemDropButton;
enum class UIButtonType : int;

class WorldMergingGridController : public MergingGridController<WorldGridTile, WorldGridTileState>,
                                   public IWorldGrid {
 public:
  engine::Ref<WorldMergingGridVisuals> worldMergingGridVisuals;
  engine::Ref<engine::Text> _TreasureItemValueText;
  AudioType _MergeWithHalfLockedItemSound{};
  AudioType _MergeWithSameItemSound{};
  AudioType _UnlockNearblyTilesSound{};
  AudioType _MergeSoftCurrencySound{};
  AudioType _MergeEnergyCurrencySound{};
  // The layout to play; none takes the current world's from the player record.
  const WorldGrid* _WorldLayout = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // IWorldGrid and the base's queries.
  bool IsEmptySpaceOnGrid() const override;
  ITileManager* GetRandomEmptyTile() const override;
  ITileManager* GetTileByIndex(Vector2Int index) const override;
  void OnGridChanged() override;
  void CopyTilesIntoSave() override;
  void ForceStopDrag() override;
  void StopDragOf(ItemManager* item) override;
  const WorldGrid* Layout() const override;

  void LoadGrid(const IGrid<WorldGridTile, WorldGridTileState>*) override {
    throw NotImplemented("WorldMergingGridController::LoadGrid");
  }
  void OnPlayerSaveLoaded() override;

  std::vector<WorldTileManager*> GetAllTiles() const;
  std::vector<WorldTileManager*> GetTilesOfType(const ::Item* wantedItem) const;
  WorldTileManager* GetFreeTileOfType(const ::Item* wantedItem) const;
  std::vector<ITileManager*> GetTilesForWhimSpeechBuuble(const ::Item* item) const;
  std::tuple<bool, ITileManager*, ITileManager*> GetTwoTilesWithMergableItems() const;
  void MakeSpaceOnGrid(int spaceCount);
  void UnlockDuplicate(WorldTileManager* worldTileManager);
  void CancelTileSelect();

  // Input side.
  void OnInputMoved() override;
  void OnInputUp() override;
  void OnItemGrabbed() override;
  bool IsMovingUnderTileMergable(ITileManager* tile) override;
  void OnItemReleased() override;
  void OnItemReleasedOnDifferentTile(ITileManager* tileOnRelease) override;
  void OnTileSelected(ITileManager* clickedTile) override;
  void ManageSameSelected(bool turn) override;
  bool DoMerge(ITileManager* firstTile, ITileManager* secondTile) override;
  IItemDropButton* RaycastedUI_Button(UIButtonType type) const;
  void HandleItemMovedOnTreasureBag(IItemDropButton* button);
  bool CanWandBeUsedOnItem(const ::Item* wandItem, const ::Item* item) const;
  void OnItemPuttedOnHalfLocked(WorldTileManager* tile);
  void OnItemPuttedOnFullyLocked(WorldTileManager* tile) { ReturnItemToBaseTile(); }
  void UnlockNearbyTiles(WorldTileManager* tile);
  void ShowItemTreasureBagValue();
  void HideItemTreasureBagValue();
  void GeneratorClicked(UIBag* generator) { SwitchSelectedTile(nullptr); }
  void QuestItemGived(ItemManager* manager);

 private:
  void BuildFromSave();
  WorldTileManager* WorldTile(ITileManager* tile) const;
  void RefreshBoth(ITileManager* a, ITileManager* b);
  bool loadWaiting_ = false;
};

}  // namespace Grids
