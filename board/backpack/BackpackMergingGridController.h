#pragma once
// BackpackMergingGridController: the backpack's grid. It is rebuilt from its save rows whenever
// the backpack is set up or opened, takes items dropped on the backpack button into its first
// free slot, sends a tapped item back to the first free tile of the world grid, and sells its
// locked slots one at a time, row by row from the top. Every change writes the grids file.
#include <tuple>

#include "board/grids/MergingGridController.h"
#include "board/tiles/BackpackTileManager.h"
#include "core/database/CurrencyType.h"
#include "core/database/content/BackpackGrid.h"
#include "core/save/records/GridsSave.h"
#include "engine/ui/Button.h"

namespace Backpack::UI {
class BackpackSlotsBuying;
}

class BackpackMergingGridController
    : public Grids::MergingGridController<Grids::BackpackGridTile, Grids::BackpackGridTileState> {
 public:
  using Slot = Grids::BackpackTileManager;
  using Row = GridTileForSave<Grids::BackpackGridTileState>;

  // The slot on sale and its price.
  struct LockedSlot {
    bool found = false;
    Slot* slot = nullptr;
    CurrencyType currency = CurrencyType::SOFT;
    int price = -1;
  };

  static constexpr const char* kItemSortingLayer = "BackpackTile";
  static constexpr int kItemSortingOrder = 5;

  engine::Ref<Backpack::UI::BackpackSlotsBuying> _backpackSlotsBuying;
  engine::Ref<engine::Button> _closeButton;
  // The layout to use; none takes the configuration's backpack.
  const Grids::BackpackGrid* _BackpackLayout = nullptr;

  Backpack::UI::BackpackSlotsBuying* backpackSlotsBuying() const { return _backpackSlotsBuying.get(); }
  engine::Button* closeButton() const { return _closeButton.get(); }

  // Rebuilds the slots and their items from the save rows; nothing is written.
  void OnPlayerSaveLoaded() override;
  // Copies the slots into the save rows and writes the grids file.
  void OnGridChanged() override;
  bool IsEmptySpaceOnGrid() const override;
  // The first EMPTY slot in row order.
  Grids::ITileManager* GetRandomEmptyTile() const override;
  Grids::ITileManager* GetTileByIndex(Vector2Int index) const override;
  // The first slot holding an item.
  Slot* GetFirstItem() const;
  bool IsAnySlotForUnlock() const;
  LockedSlot GetAnyLockedSlot() const;
  // Opens the slot on sale and puts the next locked one on sale; false when none is on sale.
  bool UnlockSlot();
  // The backpack's side of a drop on its button: the first free slot takes the item and the
  // grids file is written. False, leaving the item alone, when no slot is free.
  bool StoreItem(ItemManager* item);

  void OnInputDown() override;
  void OnInputMoved() override {}
  void OnInputUp() override;
  void OnItemReleased() override {}
  void OnTileSelected(Grids::ITileManager* tile) override;

  void LoadGrid(const Grids::IGrid<Grids::BackpackGridTile, Grids::BackpackGridTileState>*) override {
    throw Grids::NotImplemented("BackpackMergingGridController::LoadGrid");
  }
  void ManageSameSelected(bool) override { throw Grids::NotImplemented("BackpackMergingGridController::ManageSameSelected"); }
  void OnItemReleasedOnDifferentTile(Grids::ITileManager*) override {
    throw Grids::NotImplemented("BackpackMergingGridController::OnItemReleasedOnDifferentTile");
  }
  void OnItemGrabbed() override { throw Grids::NotImplemented("BackpackMergingGridController::OnItemGrabbed"); }
  bool IsMovingUnderTileMergable(Grids::ITileManager*) override {
    throw Grids::NotImplemented("BackpackMergingGridController::IsMovingUnderTileMergable");
  }

  const Grids::BackpackGrid* Layout() const;
  std::vector<Slot*> Slots() const;

 private:
  static std::shared_ptr<BackpackGridTileSave> Save();
  Slot* SlotAt(Vector2Int index) const;
  static void SetBackpackLayer(ItemManager* item);
};
