/*
 * Keeps the live tiles and the world rows of the grids save in step, and turns pointer input into
 * board moves. At load the rows become tiles and items. From then on the tiles lead, and
 * OnGridChanged copies them back into the rows, saves and asks the quests to check. A drag starts
 * in OnInputMoved once the pointer has gone far enough and ends in OnInputUp, where OnItemReleased
 * picks a handler by what lies under the pointer. Those handlers share _GrabbedItem and its base
 * tile, so both must stay set until the drop has been decided.
 */
#include "board/grids/WorldMergingGridController.h"

#include <algorithm>

#include "board/BoardLinks.h"
#include "board/grids/GridSaveLoader.h"
#include "board/grids/IItemDropButton.h"
#include "board/grids/WorldMergingGridVisuals.h"
#include "board/tiles/WorldSaveRows.h"
#include "board/tiles/WorldTileVisualsManager.h"
#include "core/database/content/ItemCategory.h"
#include "core/database/content/World.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/PlayerData.h"
#include "core/time/TimeManager.h"
#include "engine/core/Log.h"

namespace Grids {

namespace {

bool IsType(const ItemManager* item, ItemType type) { return item && item->Item() && item->Item()->Type() == type; }

bool IsDuplicate(const ItemManager* item) { return item && item->IsDuplicate(); }

// The item is the last entry of its chain.
bool AtEndOfChain(const ::Item* item) {
  // An item with no chain, or with an empty one, counts as not at the end. CanWandBeUsedOnItem
  // therefore turns down such a wand but accepts such a basic item as a target.
  if (!item || !item->ItemCategory()) return false;
  const auto& entries = item->ItemCategory()->ItemInCategories();
  return !entries.empty() && entries.back().Item() == item;
}

::ItemType ChainType(const ::Item* item) {
  return item && item->ItemCategory() ? item->ItemCategory()->ItemType() : ::ItemType::BASIC;
}

bool HasChainOf(const ::Item* item, std::initializer_list<::ItemType> types) {
  // ChainType answers BASIC for an item with no chain, so without this check a chainless item
  // would pass as basic and be offered to the backpack or the treasure bag.
  if (!item || !item->ItemCategory()) return false;
  return std::find(types.begin(), types.end(), ChainType(item)) != types.end();
}

bool ItemOrHalfLocked(WorldGridTileState s) {
  return s == WorldGridTileState::ITEM || s == WorldGridTileState::HALF_LOCKED;
}

// Falls back to the device's UTC clock when there is no TimeManager, so loading and saving can
// still work out the age of duplicates.
engine::DateTime Now() {
  return TimeManager::Instance ? TimeManager::Instance->GetActualTime() : engine::DateTime::UtcNow();
}

std::shared_ptr<WorldGridTileSave> WorldSave() {
  // Quitting is tested before the preferences instance is asked for. Callers must expect null here
  // and at each later link.
  if (UserPreferences::applicationIsQuitting()) return nullptr;
  UserPreferences* prefs = UserPreferences::Instance();
  return prefs && prefs->gridsSave() ? prefs->gridsSave()->_WorldGridTileSave : nullptr;
}

}  // namespace

void WorldMergingGridController::Awake() {
  MergingGridController::Awake();
  // A reference that is already set wins over the component lookup. The result may still be null,
  // which OnInputUp checks for.
  if (!worldMergingGridVisuals) worldMergingGridVisuals = GetComponent<WorldMergingGridVisuals>();
  BoardLinks::Current().SetWorldGrid(this);
}

// Both handlers only drop the selection. OnDisable must remove exactly what is added here, or a
// disabled grid would go on reacting.
void WorldMergingGridController::OnEnable() {
  GameAction::GeneratorClicked.Add(this, &WorldMergingGridController::GeneratorClicked);
  GameAction::QuestItemGived.Add(this, &WorldMergingGridController::QuestItemGived);
}

void WorldMergingGridController::OnDisable() {
  GameAction::GeneratorClicked.Remove(this, &WorldMergingGridController::GeneratorClicked);
  GameAction::QuestItemGived.Remove(this, &WorldMergingGridController::QuestItemGived);
}

// Gives null for a null tile as well as for another kind of tile, so callers make one check for
// both.
WorldTileManager* WorldMergingGridController::WorldTile(ITileManager* tile) const {
  return dynamic_cast<WorldTileManager*>(tile);
}

const WorldGrid* WorldMergingGridController::Layout() const {
  if (_WorldLayout) return _WorldLayout;
  if (UserPreferences::applicationIsQuitting()) return nullptr;
  UserPreferences* prefs = UserPreferences::Instance();
  const Worlds::World* world = prefs && prefs->playerData() ? prefs->playerData()->CurrentWorld() : nullptr;
  return world ? world->WorldGrid : nullptr;
}

// ---- queries

std::vector<WorldTileManager*> WorldMergingGridController::GetAllTiles() const {
  // The list is built afresh on each call, in TileManagers() order. The lookups below scan it from
  // the start, so calling them inside a loop over tiles or rows costs rows times tiles.
  std::vector<WorldTileManager*> out;
  for (Tile* tile : TileManagers())
    if (auto* world = dynamic_cast<WorldTileManager*>(tile)) out.push_back(world);
  return out;
}

bool WorldMergingGridController::IsEmptySpaceOnGrid() const { return GetRandomEmptyTile() != nullptr; }

// Takes the first empty tile in grid order, so repeated calls give the same tile until it is
// filled. Null means the grid is full, which is what IsEmptySpaceOnGrid tests.
ITileManager* WorldMergingGridController::GetRandomEmptyTile() const {
  for (WorldTileManager* tile : GetAllTiles())
    if (tile->TileState() == WorldGridTileState::EMPTY) return tile;
  return nullptr;
}

ITileManager* WorldMergingGridController::GetTileByIndex(Vector2Int index) const {
  for (WorldTileManager* tile : GetAllTiles())
    if (tile->TileIndex() == index) return tile;
  return nullptr;
}

std::vector<WorldTileManager*> WorldMergingGridController::GetTilesOfType(const ::Item* wantedItem) const {
  // Two lists keep free tiles ahead of half-locked ones, each in grid order. Half-locked A, free
  // B, free C comes back as B, C, A. Duplicates are included.
  std::vector<WorldTileManager*> items, halfLocked;
  for (WorldTileManager* tile : GetAllTiles()) {
    ItemManager* item = tile->AttachedItem();
    if (!item || item->Item() != wantedItem) continue;
    if (tile->TileState() == WorldGridTileState::ITEM) items.push_back(tile);
    if (tile->TileState() == WorldGridTileState::HALF_LOCKED) halfLocked.push_back(tile);
  }
  items.insert(items.end(), halfLocked.begin(), halfLocked.end());
  return items;
}

// Half-locked tiles do not count here, and a duplicate does. The first match in grid order wins.
WorldTileManager* WorldMergingGridController::GetFreeTileOfType(const ::Item* wantedItem) const {
  for (WorldTileManager* tile : GetAllTiles())
    if (tile->TileState() == WorldGridTileState::ITEM && tile->AttachedItem() &&
        tile->AttachedItem()->Item() == wantedItem)
      return tile;
  return nullptr;
}

std::vector<ITileManager*> WorldMergingGridController::GetTilesForWhimSpeechBuuble(const ::Item* item) const {
  std::vector<ITileManager*> out;
  for (WorldTileManager* tile : GetAllTiles()) {
    ItemManager* live = tile->AttachedItem();
    // IsGonnaBeDestroyed is set just before an item's object is destroyed, so an item on its way
    // out is left out along with duplicates.
    if (tile->TileState() == WorldGridTileState::ITEM && live && live->Item() == item && !live->IsDuplicate() &&
        !live->IsGonnaBeDestroyed)
      out.push_back(tile);
  }
  return out;
}

std::tuple<bool, ITileManager*, ITileManager*> WorldMergingGridController::GetTwoTilesWithMergableItems() const {
  auto qualifies = [](const ItemManager* item) {
    return item && item->Item() && item->Item()->Type() != ItemType::CHEST && !item->IsDuplicate() &&
           item->Item()->MergeItem() && !item->IsReadyToPick();
  };
  const auto tiles = GetAllTiles();
  for (WorldTileManager* first : tiles) {
    // The first tile may be half-locked but the second must be free, so a pair has at least one
    // item that can be dragged. With a free tile before its half-locked match, the pair is found
    // later, when the half-locked tile takes its turn as first.
    if (!ItemOrHalfLocked(first->TileState()) || !qualifies(first->AttachedItem())) continue;
    for (WorldTileManager* second : tiles) {
      if (second == first || second->TileState() != WorldGridTileState::ITEM) continue;
      ItemManager* other = second->AttachedItem();
      if (qualifies(other) && other->Item() == first->AttachedItem()->Item()) return {true, first, second};
    }
  }
  return {false, nullptr, nullptr};
}

void WorldMergingGridController::MakeSpaceOnGrid(int spaceCount) {
  const auto tiles = GetAllTiles();
  const int empty = static_cast<int>(
      std::count_if(tiles.begin(), tiles.end(), [](auto* t) { return t->TileState() == WorldGridTileState::EMPTY; }));
  if (empty >= spaceCount) return;
  // Only free tiles holding a real item are candidates, so locked and half-locked tiles are left
  // alone. The sort below reads AttachedItem()->Item() unchecked and relies on this filter.
  std::vector<WorldTileManager*> holding;
  for (WorldTileManager* tile : tiles)
    if (tile->TileState() == WorldGridTileState::ITEM && tile->AttachedItem() && tile->AttachedItem()->Item())
      holding.push_back(tile);
  // Cheapest items go first, and the stable sort leaves equal values in grid order, so the choice
  // is repeatable.
  std::stable_sort(holding.begin(), holding.end(), [](auto* a, auto* b) {
    return a->AttachedItem()->Item()->CurrencyToGive() < b->AttachedItem()->Item()->CurrencyToGive();
  });
  // With 5 spaces wanted, 2 empty and 10 candidates, 3 items go. With just 2 candidates both go
  // and the grid ends with 4 spaces, so a caller can get fewer than it asked for.
  const int toClear = std::min<int>(spaceCount - empty, static_cast<int>(holding.size()));
  for (int i = 0; i < toClear; ++i) {
    // The drag must end before the item is destroyed, otherwise _GrabbedItem would still refer to
    // it when the pointer is released.
    StopDragOf(holding[static_cast<std::size_t>(i)]->AttachedItem());
    holding[static_cast<std::size_t>(i)]->DestroyItem();
  }
}

void WorldMergingGridController::UnlockDuplicate(WorldTileManager* tile) {
  ItemManager* item = tile ? tile->AttachedItem() : nullptr;
  if (!tile || tile->TileState() != WorldGridTileState::ITEM || !item || !item->IsDuplicate()) {
    Logger::LogError(this, "Problem with unlocking duplicate. Tile is not ITEM type or attached item null/not duplicate");
    return;
  }
  // The row is looked up before anything changes, so a failure leaves tile, item and save as they
  // were.
  auto row = FindWorldSaveRow(tile->TileIndex());
  if (!row) {
    Logger::LogError(this, "Problem with finding duplicate in save!");
    return;
  }
  row->_IsDuplicate = false;
  row->_State = WorldGridTileState::ITEM;
  tile->OnDuplicateUnlocked();
  item->UnlockDuplicate();
  // This must come after the item itself is unlocked. CopyTilesIntoSave rewrites _IsDuplicate from
  // the live item and would set the row back to true if it were still a duplicate.
  OnGridChanged();
}

// ---- load and save

void WorldMergingGridController::OnPlayerSaveLoaded() {
  if (!TimeManager::Instance) {
    BuildFromSave();
    return;
  }
  // One load waits at most; a grid that is gone by then builds nothing.
  if (loadWaiting_) return;
  loadWaiting_ = true;
  engine::Ref<WorldMergingGridController> self(this);
  TimeManager::Instance->DoWithValidTime([self] {
    if (!self) return;
    // Cleared before building, so a later load can queue again even when BuildFromSave gives up
    // early.
    self->loadWaiting_ = false;
    self->BuildFromSave();
  });
}

void WorldMergingGridController::BuildFromSave() {
  const WorldGrid* layout = Layout();
  auto save = WorldSave();
  if (!layout || !save) {
    Logger::LogError(this, "No world grid layout or grids save to build the world grid from");
    return;
  }
  _Grid = layout;
  // The tiles must exist before the loop below, which finds each one through GetTileByIndex.
  InitializeTilesOnGrid(false);
  // The loader gets the current time and the lifetime of duplicates, and each entry's
  // duplicateLifeLeft is handed on to SetupItem.
  const auto loaded = GridSaveLoader::LoadWorld(*layout, *save, ContentAssetsOf<::Item>(), Now().ToFileTimeUtc(),
                                                Tuning().DuplicateItem_TimeBeforeDissappear());
  for (const LoadedWorldTile& entry : loaded) {
    auto* tile = WorldTile(GetTileByIndex(entry.index));
    if (!tile) continue;
    // Each loaded tile starts out empty. The saved state is applied only together with an item, so
    // an entry without one stays empty whatever state it carries.
    tile->SetStateEmpty();
    if (entry.item) {
      // The item hangs under the tile's slot when there is one, else under the tile itself. Its
      // local scale is set once it has that parent.
      engine::GameObject* go = engine::Instantiate(_ItemTemplate, tile->_TileSlot ? static_cast<engine::Transform*>(tile->_TileSlot.get()) : tile->transform());
      go->transform()->SetLocalScale({1, 1, 1});
      if (auto* item = go->GetComponent<ItemManager>()) {
        item->SetupSortingLayer();
        item->SetupItem(entry.item, true, entry.isDuplicate, entry.duplicateLifeLeft);
        tile->AttachItemWithCustomState(item, entry.state);
        item->OnItemSpawned(true, false);
      }
    }
    if (auto* v = tile->visuals()) v->OnSettedUp();
    tile->SetTileStateIcon();
  }
  // Saves directly instead of through OnGridChanged, so loading neither copies the tiles back into
  // the rows nor triggers a quest check.
  SaveGrids();
  SetupBackground(layout->BackgroundSprite());
}

void WorldMergingGridController::OnGridChanged() {
  // The order matters: the rows take the live state first, then they are saved, and the quests
  // check last, against a grid and a save that agree.
  CopyTilesIntoSave();
  SaveGrids();
  GameAction::QuestShouldCheck.Invoke();
}

void WorldMergingGridController::CopyTilesIntoSave() {
  auto save = WorldSave();
  if (save) {
    // File time counts in 100-nanosecond ticks, hence the 1e7 per second below. A duplicate whose
    // counter stands at 30 is stored as created 300,000,000 ticks before now.
    const std::int64_t now = Now().ToFileTimeUtc();
    for (const auto& row : save->_GridTilesForSave) {
      if (!row) continue;
      // The rows drive the copy. A row whose index matches no tile keeps its old contents, and a
      // tile without a row is not saved.
      auto* tile = WorldTile(GetTileByIndex(row->_Index));
      if (!tile) continue;
      row->_State = tile->TileState();
      ItemManager* item = tile->AttachedItem();
      switch (row->_State) {
        case WorldGridTileState::ITEM:
          // The bomb flag is read from the row, not from the tile, and this method does not change
          // it. The case then falls through to record the item like the other occupied states.
          if (row->_Bomb_HasBomb) tile->ToggleAllBombRange(true);
          [[fallthrough]];
        case WorldGridTileState::HALF_LOCKED:
        case WorldGridTileState::LOCKED:
          // An occupied state without a live item is stored with an empty ID rather than keeping
          // the previous item's.
          row->_ItemID = item && item->Item() ? item->Item()->ID : std::string();
          row->_IsDuplicate = item && item->IsDuplicate();
          // A duplicate's age goes with it to whichever tile it now lies on.
          if (row->_IsDuplicate)
            row->_DateOfCreation = now - static_cast<std::int64_t>(item->DuplicateCounter() * 1e7);
          break;
        case WorldGridTileState::EMPTY:
          // Wipes what the row held before, so an item that was moved or destroyed does not come
          // back at the next load.
          row->_ItemID.clear();
          row->_IsDuplicate = false;
          break;
        default:
          break;
      }
    }
  }
}

// ---- input

void WorldMergingGridController::OnInputMoved() {
  if (!_MovingUnlocked) {
    const engine::Vec2 delta = PointerPosition() - _MousePositionWhenClickedTile;
    // Movement up to and including _DeltaToMove still counts as a click. With a limit of 10, a
    // distance of 10 does nothing and 10.5 starts the drag.
    if (delta.Magnitude() <= _DeltaToMove) return;
    if (ItemManager* item = _GrabbedItem.get()) {
      // Passing true keeps the item's world position, so it does not jump when it changes parent.
      if (_ParentForMovingItems) item->transform()->SetParent(_ParentForMovingItems.get(), true);
      item->OnItemGrabbed();
      if (ITileManager* base = GrabbedItemBaseTile()) base->OnTileGrabbed();
      OnItemGrabbed();
      GameAction::ItemGrabbed.Invoke();
    }
    // Set even when nothing is grabbed. The move that crosses the limit only starts the drag; the
    // item follows the pointer from the next move on.
    _MovingUnlocked = true;
    return;
  }
  MoveItemAlongMouse();
  ManageUnderTile();
}

void WorldMergingGridController::OnInputUp() {
  // The drop is settled first because it can change the selected tile, and the lines below act on
  // whichever tile is selected afterwards.
  if (_GrabbedItem) OnItemReleased();
  if (ITileManager* selected = SelectedTile())
    selected->Turn(true);
  else if (_IsClickedTile)
    GameAction::SelectionChangedOnWorldMergingGrid.Invoke(nullptr);
  ManageSameSelected(false);
  if (worldMergingGridVisuals) worldMergingGridVisuals->ResetShake();
  _MovingUnlocked = false;
  _State = MergingGridState::IDLE;
  // Runs after a plain click too, so each pointer release writes the save and triggers a quest
  // check.
  OnGridChanged();
}

void WorldMergingGridController::OnItemGrabbed() {
  ManageSameSelected(true);
  ShowItemTreasureBagValue();
}

void WorldMergingGridController::OnItemReleased() {
  ItemManager* item = _GrabbedItem.get();
  if (!item) return;
  auto [tile, component] = RaycastedTile();
  // The item's own tile is tested before the buttons, so dropping it back where it came from
  // selects that tile even if a button lies over it.
  if (tile && tile == GrabbedItemBaseTile()) {
    ReturnItemToBaseTile();
    SwitchSelectedTile(tile);
  } else {
    _HittedWhimSpeechBubbleItem.Reset();
    // The backpack takes precedence: the treasure bag is looked for only when no backpack button
    // was hit.
    IItemDropButton* backpack = RaycastedUI_Button(UIButtonType::BAGPACK);
    IItemDropButton* treasure = backpack ? nullptr : RaycastedUI_Button(UIButtonType::TREASURE_BAG);
    if (backpack) {
      const ::Item* what = item->Item();
      // The backpack takes basic and currency chains, while the treasure bag takes basic ones
      // only. Both refuse duplicates.
      if (HasChainOf(what, {::ItemType::BASIC, ::ItemType::CURRENCY}) && !item->IsDuplicate()) {
        Logger::LogInfo(this, "Basic item putted on UIButtonBag");
        // The item's name is still read for the log after the button has accepted it, so
        // OnItemPuttedOnBag must leave the object alive until this method ends.
        if (backpack->OnItemPuttedOnBag(item)) {
          GameAction::ItemPuttedIntoBackpack.Invoke();
          ITileManager* base = GrabbedItemBaseTile();
          if (base) base->DisattachItem();
          SwitchSelectedTile(nullptr);
          const std::string tileName = base && base->TileObject() ? base->TileObject()->name() : "null";
          engine::Log::Info(engine::Format("Item {0} putted into bag, Tile:{1} should disattach item", item->name(), tileName));
          engine::Log::Info(engine::Format("{0} containts: {1}; item", tileName,
                                           base && base->AttachedItem() ? base->AttachedItem()->name() : "null"));
        } else {
          ReturnItemToBaseTile();
        }
      } else {
        ReturnItemToBaseTile();
      }
    } else if (treasure) {
      HandleItemMovedOnTreasureBag(treasure);
    } else if (tile) {
      OnItemReleasedOnDifferentTile(tile);
    } else {
      ReturnItemToBaseTile();
      SwitchSelectedTile(nullptr);
    }
  }
  // The hint on the hovered tile is switched off whatever the outcome, since no further move will
  // do it.
  if (ITileManager* under = MovingUnderTile()) {
    under->MergableParticleTurn(false);
    _MovingUnderTile.Reset();
  }
  HideItemTreasureBagValue();
  // Must stay behind the handlers above, which read the grabbed item and its base tile. DoMerge
  // may already have cleared them.
  ClearReferencesForGrabbedItem();
  _State = MergingGridState::IDLE;
}

IItemDropButton* WorldMergingGridController::RaycastedUI_Button(UIButtonType type) const {
  engine::EventSystem* events = _EventSystem ? _EventSystem.get() : engine::EventSystem::current();
  if (!events) return nullptr;
  for (const auto& hit : events->RaycastAll(PointerPosition())) {
    // The mask holds one bit per layer: an object on layer 5 passes only if bit 32 is set. The
    // first matching button in raycast order wins.
    if (!hit.gameObject || !(_UILayerMask & (1u << hit.gameObject->layer()))) continue;
    for (engine::Component* c : hit.gameObject->Components())
      if (auto* button = dynamic_cast<IItemDropButton*>(c); button && button->Type() == type) return button;
  }
  return nullptr;
}

void WorldMergingGridController::HandleItemMovedOnTreasureBag(IItemDropButton* button) {
  ItemManager* item = _GrabbedItem.get();
  if (item && HasChainOf(item->Item(), {::ItemType::BASIC}) && !item->IsDuplicate()) {
    Logger::LogInfo(this, "Basic item putted on UIButtonTreasureBag");
    if (button->OnItemPuttedOnTreasureBag(item)) {
      // The tile lets go of the item before it is destroyed, so the save copy in OnInputUp no
      // longer finds it there.
      if (ITileManager* base = GrabbedItemBaseTile()) base->DisattachItem();
      CancelTileSelect();
      SwitchSelectedTile(nullptr);
      item->IsGonnaBeDestroyed = true;
      engine::Object::Destroy(item->gameObject());
    } else {
      ReturnItemToBaseTile();
    }
    return;
  }
  // Reached when the item is of a kind the bag does not take. When the button itself refuses an
  // item, only the return to the tile happens.
  button->OnItemReturnToGrid();
  ReturnItemToBaseTile();
}

void WorldMergingGridController::RefreshBoth(ITileManager* a, ITileManager* b) {
  // A null tile is skipped, so callers can pass the base tile without checking it.
  for (ITileManager* t : {a, b})
    if (auto* world = WorldTile(t)) {
      world->SetTileStateIcon();
      world->_ReadyToPick = false;
    }
}

void WorldMergingGridController::OnItemReleasedOnDifferentTile(ITileManager* target) {
  auto* tile = WorldTile(target);
  ITileManager* base = GrabbedItemBaseTile();
  ItemManager* dragged = _GrabbedItem.get();
  if (!tile || !dragged) {
    ReturnItemToBaseTile();
    return;
  }
  switch (tile->TileState()) {
    case WorldGridTileState::EMPTY: {
      if (base) {
        // Detaching comes first so that the item is not held by two tiles, which CopyTilesIntoSave
        // would write out as two items.
        base->DisattachItem();
        if (auto* b = WorldTile(base)) b->_ReadyToPick = false;
      }
      tile->AttachItem(dragged, true, false);
      tile->_ReadyToPick = false;
      RefreshBoth(base, tile);
      SwitchSelectedTile(tile);
      return;
    }
    case WorldGridTileState::ITEM: {
      ItemManager* own = tile->AttachedItem();
      // A drop on a free item tries a merge, then a wand, then a swap. Duplicates cannot merge, so
      // dragging one onto an ordinary item goes on to the swap.
      if (tile->CanMergeItems(dragged) && !IsDuplicate(dragged) && !IsDuplicate(own)) {
        // Nothing to undo when this fails: DoMerge has already sent the item back to its tile.
        if (DoMerge(base, tile)) {
          SwitchSelectedTile(tile);
          // Read from the target tile after the merge, so the sound follows the item that was made
          // and not the two that went in. Soft and energy currency have their own sounds.
          const ::Item* result = tile->AttachedItem() ? tile->AttachedItem()->Item() : nullptr;
          AudioType sound = _MergeWithSameItemSound;
          if (result && result->Type() == ItemType::CURRENCY) {
            if (result->CurrencyType() == ::CurrencyType::SOFT) sound = _MergeSoftCurrencySound;
            if (result->CurrencyType() == ::CurrencyType::ENERGY) sound = _MergeEnergyCurrencySound;
          }
          PlaySound(sound);
          RefreshBoth(base, tile);
        }
        return;
      }
      if (own && own->Item() && IsType(dragged, ItemType::WAND) && CanWandBeUsedOnItem(dragged->Item(), own->Item()) &&
          !own->IsDuplicate()) {
        UpgradeItemByWand(base, tile);
        return;
      }
      // A bomb does not swap places. An item that can neither merge with it nor act on it as a
      // wand goes home.
      if (!IsType(own, ItemType::BOMB)) {
        SwapTiles(base, tile);
        SwitchSelectedTile(tile);
        return;
      }
      ReturnItemToBaseTile();
      return;
    }
    case WorldGridTileState::HALF_LOCKED:
      OnItemPuttedOnHalfLocked(tile);
      PlaySound(_MergeWithHalfLockedItemSound);
      RefreshBoth(base, tile);
      return;
    case WorldGridTileState::LOCKED:
      OnItemPuttedOnFullyLocked(tile);
      RefreshBoth(base, tile);
      return;
    default:
      ReturnItemToBaseTile();
      return;
  }
}

// Turns the target's item into the merge result and destroys the source. Apart from bombs, it does
// not check that the two items match, so callers must do that first.
bool WorldMergingGridController::DoMerge(ITileManager* firstTile, ITileManager* secondTile) {
  ItemManager* sourceLive = firstTile ? firstTile->AttachedItem() : nullptr;
  ItemManager* targetLive = secondTile ? secondTile->AttachedItem() : nullptr;
  const ::Item* source = sourceLive ? sourceLive->Item() : nullptr;
  const ::Item* result = source ? source->MergeItem() : nullptr;
  auto fail = [this] {
    ReturnItemToBaseTile();
    ClearReferencesForGrabbedItem();
    return false;
  };
  if (!targetLive) return fail();
  if (IsType(targetLive, ItemType::BOMB)) {
    if (!secondTile->CanMergeItems(sourceLive)) return fail();
    // A bomb target decides the result itself, replacing the source's own next item.
    result = BoardLinks::Current().GetBombMergeItem(targetLive->Item());
    if (!result) {
      Logger::LogError(this, "Could not get bomb merge result item");
      return fail();
    }
  }
  // An item with no next item ends here. No tile or item has been altered up to this point, so
  // each failure only has to return the dragged item.
  if (!result) return fail();
  firstTile->DestroyItem();
  firstTile->OnTileItemDestroyed();
  if (auto* first = WorldTile(firstTile)) first->_ReadyToPick = false;
  // The target's object is reused and set up as the result, so its tile keeps holding the same
  // ItemManager.
  targetLive->SetupItem(result, false, false, 0);
  targetLive->OnItemReadyToPick(false);
  if (auto* second = WorldTile(secondTile)) second->_ReadyToPick = false;
  secondTile->OnTileSwapped();
  secondTile->OnMergedDone();
  // Two yoyo loops of 0.2 seconds swell the item to 1.2 and bring it back, 0.4 seconds in all.
  engine::tween::DOScale(*targetLive->transform(), 1.2f, 0.2f)
      .SetLoops(2, engine::LoopType::Yoyo)
      .SetEase(engine::Ease::InBack);
  BoardLinks::Current().TryAddCollectedItem(result);
  GameAction::ItemMergedOnWorldGrid.Invoke(result, source, firstTile);
  GameAction::SelectionChangedOnWorldMergingGrid.Invoke(targetLive);
  GameAction::ItemsMerged.Invoke(targetLive);
  ClearReferencesForGrabbedItem();
  return true;
}

bool WorldMergingGridController::CanWandBeUsedOnItem(const ::Item* wandItem, const ::Item* item) const {
  // The wand must be the last of its chain, and the target a basic item that still has a step to
  // go.
  if (!wandItem || !item || wandItem->Type() != ItemType::WAND || !AtEndOfChain(wandItem)) return false;
  if (item->Type() != ItemType::BASIC || AtEndOfChain(item)) return false;
  // The cooldown is read from the live item on the grabbed item's base tile, not from wandItem.
  // Without a base tile, or with an empty one, it does not block.
  ITileManager* base = GrabbedItemBaseTile();
  ItemManager* wand = base ? base->AttachedItem() : nullptr;
  return !(wand && wand->IsOnWandCooldown());
}

void WorldMergingGridController::OnItemPuttedOnHalfLocked(WorldTileManager* tile) {
  ItemManager* dragged = _GrabbedItem.get();
  ItemManager* own = tile->AttachedItem();
  // The items are compared here because DoMerge does not do it. DoMerge stands last in the
  // condition since it changes the board.
  if (dragged && own && dragged->Item() == own->Item() && !dragged->IsDuplicate() &&
      DoMerge(GrabbedItemBaseTile(), tile)) {
    tile->SetStateAfterHalfLockedMerging();
    UnlockNearbyTiles(tile);
    SwitchSelectedTile(tile);
    PlaySound(_UnlockNearblyTilesSound);
    return;
  }
  ReturnItemToBaseTile();
}

void WorldMergingGridController::UnlockNearbyTiles(WorldTileManager* tile) {
  const Vector2Int at = tile->TileIndex();
  // Side neighbours only: for (3, 2) these are (2, 2), (3, 3), (4, 2) and (3, 1). Positions off
  // the grid simply match no tile.
  const Vector2Int around[] = {{at.x - 1, at.y}, {at.x, at.y + 1}, {at.x + 1, at.y}, {at.x, at.y - 1}};
  for (WorldTileManager* other : GetAllTiles()) {
    if (other->TileState() != WorldGridTileState::LOCKED) continue;
    if (std::find(std::begin(around), std::end(around), other->TileIndex()) == std::end(around)) continue;
    // Goes up one step only: a neighbour becomes half-locked and needs a merge of its own before
    // it is free.
    other->SetStateAfterFullLockedToHalfLockedUnlock();
  }
}

bool WorldMergingGridController::IsMovingUnderTileMergable(ITileManager* under) {
  auto* tile = WorldTile(under);
  ItemManager* dragged = _GrabbedItem.get();
  if (!tile || !dragged || !ItemOrHalfLocked(tile->TileState()) || dragged->IsDuplicate()) return false;
  ItemManager* own = tile->AttachedItem();
  if (!own || !own->Item() || !dragged->Item()) return false;
  // An equal item is a match on free and half-locked tiles alike, while the wand test below
  // accepts free tiles only, as the drop itself does.
  if (own->Item() == dragged->Item() && !dragged->Item()->IsMaxMerge() && !own->IsDuplicate()) return true;
  return dragged->Item()->Type() == ItemType::WAND && !own->Item()->IsMaxMerge() && !own->IsDuplicate() &&
         tile->TileState() == WorldGridTileState::ITEM && CanWandBeUsedOnItem(dragged->Item(), own->Item());
}

void WorldMergingGridController::ManageSameSelected(bool turn) {
  ITileManager* base = GrabbedItemBaseTile();
  if (turn) {
    ITileManager* selected = SelectedTile();
    // Matches are sought for the selected tile's item, not for _GrabbedItem, so nothing is marked
    // when no tile is selected.
    ItemManager* chosen = selected ? selected->AttachedItem() : nullptr;
    if (!chosen || !chosen->Item() || chosen->IsDuplicate()) return;
    for (Tile* t : TileManagers()) {
      auto* tile = dynamic_cast<WorldTileManager*>(t);
      if (!tile) {
        Logger::LogError(this, "Trying to use tile, but tile is not a WorldTileManager");
        continue;
      }
      // The base tile is passed over because its item is the one being dragged.
      if (tile == base || !ItemOrHalfLocked(tile->TileState())) continue;
      ItemManager* own = tile->AttachedItem();
      if (!own || !own->Item() || own->IsDuplicate()) continue;
      const bool byWand = chosen->Item()->Type() == ItemType::WAND && tile->TileState() != WorldGridTileState::HALF_LOCKED &&
                          CanWandBeUsedOnItem(chosen->Item(), own->Item());
      const bool same = own->Item() == chosen->Item() && !own->Item()->IsMaxMerge();
      if (byWand || same) {
        tile->IsTileTheSameAsSelected(true);
        tile->SetTileStateIcon();
      }
    }
    return;
  }
  for (Tile* t : TileManagers()) {
    auto* tile = dynamic_cast<WorldTileManager*>(t);
    if (!tile) {
      Logger::LogError(this, "Trying to use tile, but tile is not a WorldTileManager");
      continue;
    }
    // Only tiles still carrying the mark are touched, so icons are not redrawn across the whole
    // grid.
    if (tile == base || !ItemOrHalfLocked(tile->TileState()) || !tile->IsTileTheSameAsSelected()) continue;
    tile->IsTileTheSameAsSelected(false);
    tile->SetTileStateIcon();
  }
}

void WorldMergingGridController::OnTileSelected(ITileManager* clickedTile) {
  if (ITileManager* previous = SelectedTile(); previous && previous != clickedTile) {
    previous->SetSelected(false);
    // Compares live items rather than definitions, so this clears the mark on the tile holding the
    // previously selected item, not on others of its kind.
    for (WorldTileManager* tile : GetAllTiles())
      if (previous->AttachedItem() && tile->AttachedItem() == previous->AttachedItem()) tile->IsTileTheSameAsSelected(false);
  }
  auto* tile = WorldTile(clickedTile);
  if (!tile) {
    if (clickedTile) Logger::LogError(this, "Trying to set tile selected data when tile is not a WorldTileManager");
    return;
  }
  tile->SetSelected(true);
  SelectedTile(tile);
  // An empty or locked tile can be selected too, but it leaves the marks on other tiles as they
  // are.
  if (!ItemOrHalfLocked(tile->TileState())) return;
  const ::Item* chosen = tile->AttachedItem() ? tile->AttachedItem()->Item() : nullptr;
  // Old marks are cleared in a pass of their own, before the next one sets marks for the new item.
  // The clicked tile is marked along with its matches.
  for (WorldTileManager* other : GetAllTiles())
    if (ItemOrHalfLocked(other->TileState())) other->IsTileTheSameAsSelected(false);
  for (WorldTileManager* other : GetAllTiles()) {
    if (!ItemOrHalfLocked(other->TileState()) || !other->AttachedItem() || other->AttachedItem()->Item() != chosen) continue;
    other->IsTileTheSameAsSelected(true);
    other->SetTileStateIcon();
  }
}

void WorldMergingGridController::ShowItemTreasureBagValue() {
  ItemManager* item = _GrabbedItem.get();
  if (!_TreasureItemValueText || !item || item->IsDuplicate() || !HasChainOf(item->Item(), {::ItemType::BASIC})) return;
  const std::optional<int> value = BoardLinks::Current().TreasureValueOf(item->Item());
  // Without a known value the text stays as it was. A value of 25 shows as "+25".
  if (!value) return;
  _TreasureItemValueText->SetText(engine::Format("+{0}", *value));
  _TreasureItemValueText->gameObject()->SetActive(true);
}

void WorldMergingGridController::HideItemTreasureBagValue() {
  if (_TreasureItemValueText) _TreasureItemValueText->gameObject()->SetActive(false);
}

void WorldMergingGridController::ForceStopDrag() {
  if (_GrabbedItem) {
    // The item must be back and the references cleared before OnInputUp runs, or that call would
    // treat it as dropped at the pointer's current position.
    ReturnItemToBaseTile();
    ClearReferencesForGrabbedItem();
  }
  OnInputUp();
  // Comes after OnInputUp, which turns the selected tile on, and before the selection is cleared,
  // since CancelTileSelect needs it.
  CancelTileSelect();
  SwitchSelectedTile(nullptr);
}

void WorldMergingGridController::StopDragOf(ItemManager* item) {
  // Does nothing unless this very item is being dragged, so it can be called before destroying any
  // item.
  if (item && _GrabbedItem.get() == item) ForceStopDrag();
}

void WorldMergingGridController::CancelTileSelect() {
  // Turns the tile off but leaves it selected; callers follow up with SwitchSelectedTile(nullptr).
  if (ITileManager* selected = SelectedTile()) selected->Turn(false);
}

void WorldMergingGridController::QuestItemGived(ItemManager* manager) {
  ITileManager* selected = SelectedTile();
  // The selection is dropped only if the item given away sits on the selected tile, so giving
  // another item leaves it alone.
  if (selected && selected->AttachedItem() == manager) SwitchSelectedTile(nullptr);
}

}  // namespace Grids
