/*
 * Builds the backpack's slots and items from the saved rows and writes later changes back into
 * those same rows. Rows and slots are matched by tile index. Storing or taking an item changes the
 * slots first and then calls OnGridChanged, which copies slot states and items into the rows and
 * saves; unlocking changes row and slot together before that same call. The next-to-unlock flag
 * goes the other way: the row holds it and the slot follows.
 */
#include "board/backpack/BackpackMergingGridController.h"

#include "board/BoardLinks.h"
#include "board/grids/GridSaveLoader.h"
#include "board/tiles/BackpackTileVisualsManager.h"
#include "board/tiles/IWorldGrid.h"
#include "core/database/GameData.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/ContentAssetIds.h"
#include "engine/ui/Canvas.h"

using Grids::BackpackGridTileState;

std::shared_ptr<BackpackGridTileSave> BackpackMergingGridController::Save() {
  // Checked before Instance() is called, so nothing asks for the preferences during shutdown.
  // Callers must accept null, which also stands for preferences or a grids save that are absent.
  if (UserPreferences::applicationIsQuitting()) return nullptr;
  UserPreferences* prefs = UserPreferences::Instance();
  return prefs && prefs->gridsSave() ? prefs->gridsSave()->_BackpackGridTileSave : nullptr;
}

const Grids::BackpackGrid* BackpackMergingGridController::Layout() const {
  // A layout set on this controller wins over the one in the game database; with neither, the
  // result is null.
  if (_BackpackLayout) return _BackpackLayout;
  GameData* data = GameData::Instance();
  return data && data->DatabaseReferences ? data->DatabaseReferences->BackpackGrid() : nullptr;
}

std::vector<BackpackMergingGridController::Slot*> BackpackMergingGridController::Slots() const {
  std::vector<Slot*> out;
  for (Tile* tile : TileManagers())
    if (auto* slot = dynamic_cast<Slot*>(tile)) out.push_back(slot);
  return out;
}

// Scans the slots in tile order and returns the first match, or null when the grid has no slot at
// that index.
BackpackMergingGridController::Slot* BackpackMergingGridController::SlotAt(Vector2Int index) const {
  for (Slot* slot : Slots())
    if (slot->TileIndex() == index) return slot;
  return nullptr;
}

void BackpackMergingGridController::SetBackpackLayer(ItemManager* item) {
  if (auto* canvas = item->GetComponent<engine::Canvas>()) {
    canvas->SetOverrideSorting(false);
    canvas->SetSortingLayerName(kItemSortingLayer);
    canvas->SetSortingOrder(kItemSortingOrder);
  }
}

void BackpackMergingGridController::OnPlayerSaveLoaded() {
  const Grids::BackpackGrid* layout = Layout();
  auto save = Save();
  if (!layout || !save) {
    Logger::LogError(this, "No backpack layout or grids save to build the backpack from");
    return;
  }
  _Grid = layout;
  InitializeTilesOnGrid(false);
  // A row whose item the content lost loads as an empty slot; the rows after it still load.
  const auto loaded = Grids::GridSaveLoader::LoadBackpack(*layout, *save, ContentAssetsOf<::Item>());
  for (const Grids::LoadedBackpackTile& entry : loaded) {
    Slot* slot = SlotAt(entry.index);
    if (!slot) continue;
    // Each slot starts out empty and the branches below only override that, so an entry with
    // neither an item nor the LOCKED state stays a free slot.
    slot->SetStateEmpty();
    if (entry.item) {
      engine::Transform* parent = slot->_TileSlot ? static_cast<engine::Transform*>(slot->_TileSlot.get()) : slot->transform();
      engine::GameObject* go = engine::Instantiate(_ItemTemplate, parent);
      go->transform()->SetLocalScale({1, 1, 1});
      if (auto* item = go->GetComponent<ItemManager>()) {
        SetBackpackLayer(item);
        item->SetupItem(entry.item, true, entry.isDuplicate, 0);
        slot->AttachItemWithCustomState(item, entry.state);
        item->OnItemSpawned(true, false);
      }
    } else if (entry.state == BackpackGridTileState::LOCKED) {
      slot->TileState(BackpackGridTileState::LOCKED);
    }
    slot->IsNextToUnlock(entry.row && entry.row->_IsNextToUnlock);
    // The visuals get the layout before OnSettedUp and SetTileStateIcon run, so it is already in
    // place for both.
    if (auto* looks = dynamic_cast<Grids::BackpackTileVisualsManager*>(slot->visuals())) looks->_Layout = layout;
    if (auto* v = slot->visuals()) v->OnSettedUp();
    slot->SetTileStateIcon();
  }
  SetupBackground(layout->BackgroundSprite());
}

void BackpackMergingGridController::OnGridChanged() {
  if (auto save = Save()) {
    for (const auto& row : save->_GridTilesForSave) {
      if (!row) continue;
      Slot* slot = SlotAt(row->_Index);
      if (!slot) continue;
      // State goes from slot to row, but the unlock flag on the next line goes from row to slot.
      // Code that changes only a row's state loses it here, and so does code that changes only a
      // slot's flag.
      row->_State = slot->TileState();
      slot->IsNextToUnlock(row->_IsNextToUnlock);
      slot->SetTileStateIcon();
      if (row->_State == BackpackGridTileState::ITEM) {
        ItemManager* item = slot->AttachedItem();
        // An ITEM slot with no item to read keeps the row's earlier ID instead of clearing it.
        // Rows in other states are not touched here, so an old ID can remain and _State tells
        // whether it counts.
        row->_ItemID = item && item->Item() ? item->Item()->ID : row->_ItemID;
        row->_IsDuplicate = item && item->IsDuplicate();
      }
    }
  }
  Grids::SaveGrids();
}

bool BackpackMergingGridController::IsEmptySpaceOnGrid() const { return GetRandomEmptyTile() != nullptr; }

// Takes the first EMPTY slot in tile order, so the backpack fills from the front; null means it is
// full.
Grids::ITileManager* BackpackMergingGridController::GetRandomEmptyTile() const {
  for (Slot* slot : Slots())
    if (slot->TileState() == BackpackGridTileState::EMPTY) return slot;
  return nullptr;
}

Grids::ITileManager* BackpackMergingGridController::GetTileByIndex(Vector2Int index) const { return SlotAt(index); }

BackpackMergingGridController::Slot* BackpackMergingGridController::GetFirstItem() const {
  for (Slot* slot : Slots())
    if (slot->TileState() == BackpackGridTileState::ITEM && slot->AttachedItem()) return slot;
  return nullptr;
}

bool BackpackMergingGridController::IsAnySlotForUnlock() const {
  for (Slot* slot : Slots())
    if (slot->IsNextToUnlock()) return true;
  return false;
}

// The slot on sale is found through the save's first flagged row, while its price comes from the
// layout. If either the slot or the price cannot be found, a default LockedSlot is returned.
BackpackMergingGridController::LockedSlot BackpackMergingGridController::GetAnyLockedSlot() const {
  auto save = Save();
  std::shared_ptr<Row> onSale;
  if (save)
    for (const auto& row : save->_GridTilesForSave)
      if (row && row->_IsNextToUnlock) {
        onSale = row;
        break;
      }
  if (!onSale) {
    Logger::LogInfo(this, "No any slots to unlock");
    return {};
  }
  Slot* slot = SlotAt(onSale->_Index);
  if (!slot) {
    Logger::LogError(this, "Problem with data in save. No slot in game found for next slot buying!");
    return {};
  }
  const Grids::BackpackGrid* layout = Layout();
  const Grids::BackpackGridTile* tile = layout ? layout->GetTile(slot->TileIndex()) : nullptr;
  if (!tile || !tile->CurrencyToUnlock()) {
    // Without its layout entry the slot has no price; selling it for nothing would be a gift.
    Logger::LogError(this, "Problem with data in save. No slot in game found for next slot buying!");
    return {};
  }
  return {true, slot, tile->CurrencyToUnlock()->Type, tile->CurrencyCountToUnlock()};
}

// Opens the flagged slot and moves the flag to the first row still LOCKED. With row 5 flagged and
// rows 6 and 7 locked, row 5 becomes EMPTY and row 6 is next. When no LOCKED row remains nothing
// is flagged, and a later call returns false. No currency is spent here.
bool BackpackMergingGridController::UnlockSlot() {
  if (!IsAnySlotForUnlock()) return false;
  auto save = Save();
  if (!save) return false;
  for (const auto& row : save->_GridTilesForSave) {
    if (!row || !row->_IsNextToUnlock) continue;
    row->_IsNextToUnlock = false;
    row->_State = BackpackGridTileState::EMPTY;
    if (Slot* slot = SlotAt(row->_Index)) {
      slot->IsNextToUnlock(false);
      // The slot has to be emptied along with its row, because OnGridChanged below copies the
      // slot's state over the row's and would bring LOCKED back.
      slot->SetStateEmpty();
    }
    break;
  }
  for (const auto& row : save->_GridTilesForSave) {
    if (!row || row->_State != BackpackGridTileState::LOCKED) continue;
    row->_IsNextToUnlock = true;
    if (Slot* slot = SlotAt(row->_Index))
      slot->IsNextToUnlock(true);
    else
      Logger::LogError(this, "Could not find corresponding in game tile for next to unlock!");
    break;
  }
  OnGridChanged();
  return true;
}

bool BackpackMergingGridController::StoreItem(ItemManager* item) {
  auto* slot = dynamic_cast<Slot*>(GetRandomEmptyTile());
  if (!item || !slot) return false;
  slot->AttachItem(item, false, false);
  item->OnItemSpawned(true, false);
  SetBackpackLayer(item);
  item->OnItemReadyToPick(false);
  slot->SetTileStateIcon();
  // Comes last so that the row is filled from a slot that already holds the item.
  OnGridChanged();
  return true;
}

// A press on a stored item sends it straight to a free tile of the world grid; there is no drag to
// a chosen place.
void BackpackMergingGridController::OnInputDown() {
  auto [tile, component] = RaycastedTile();
  if (!tile) return;
  OnCheckTileForGrabbingItem();
  Grids::IWorldGrid* world = BoardLinks::Current().worldGrid();
  ItemManager* item = _GrabbedItem.get();
  // All refusals are settled before the item is detached, so with a full or absent world grid it
  // stays in its slot.
  if (!world || !world->IsEmptySpaceOnGrid() || !item) {
    ClearReferencesForGrabbedItem();
    Logger::LogInfo(this, "No empty slot on merging grid");
    return;
  }
  tile->DisattachItem();
  Grids::ITileManager* target = world->GetRandomEmptyTile();
  item->SetupSortingLayer();
  if (auto* canvas = item->GetComponent<engine::Canvas>()) canvas->SetOverrideSorting(false);
  target->AttachItem(item, false, false);
  item->OnItemSpawned(false, false);
  // The backpack's write comes first: it must already find the item on its world tile, or a kill
  // before the world grid's own write would lose it.
  world->CopyTilesIntoSave();
  OnGridChanged();
  world->OnGridChanged();
  GameAction::ItemTakedFromBackpack.Invoke();
  ClearReferencesForGrabbedItem();
}

// A release is handled only while an item is still held, but the selected tile and _MovingUnlocked
// are dealt with either way.
void BackpackMergingGridController::OnInputUp() {
  if (_GrabbedItem) OnItemReleased();
  if (Grids::ITileManager* selected = SelectedTile()) selected->Turn(true);
  _MovingUnlocked = false;
}

void BackpackMergingGridController::OnTileSelected(Grids::ITileManager*) { Logger::LogInfo(this, "Tile double clicked"); }
