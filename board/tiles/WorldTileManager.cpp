/*
 * Runs a world cell as a small state machine: attaching an item sets ITEM, detaching sets EMPTY,
 * and locked cells step through HALF_LOCKED to ITEM. The look is pulled, not pushed: the code
 * changes its state or flag first and then has the visuals read it back through ChangeIcon. Chest
 * and wand counters live in the save row of a tile, not in the item, so a move copies them to the
 * new row and a swap exchanges them before either item is detached.
 */
#include "board/tiles/WorldTileManager.h"

#include <utility>

#include "board/tiles/WorldSaveRows.h"
#include "board/tiles/WorldTileVisualsManager.h"
#include "core/GameAction.h"
#include "core/Logger.h"
#include "core/audio/AudioController.h"
#include "core/database/content/Item.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"

namespace Grids {

namespace {

// False for a missing item or one without content, so callers may pass AttachedItem() unchecked.
bool IsType(const ItemManager* item, ItemType type) { return item && item->Item() && item->Item()->Type() == type; }

}  // namespace

// Null when no visuals are wired or they are of another kind, hence the test at each use.
WorldTileVisualsManager* WorldTileManager::worldVisuals() const {
  return dynamic_cast<WorldTileVisualsManager*>(_TileVisualsManager.get());
}

// AttachItemWithCustomState starts no effects, so an item restored before Start gets its chest
// stars or bomb marks here.
void WorldTileManager::Start() {
  ItemManager* item = AttachedItem();
  if (IsType(item, ItemType::BOMB)) ToggleAllBombRange(true);
  if (IsType(item, ItemType::CHEST))
    if (auto* v = worldVisuals()) v->PlayChestStars();
}

// Narrower than CanBeSelected: a half-locked item can be selected but not lifted, and neither can
// a bomb or an item still flying in, while _IsBlocked is set.
bool WorldTileManager::CanTakeItemFromTile() {
  return _TileState == WorldGridTileState::ITEM && !_IsBlocked && !IsType(AttachedItem(), ItemType::BOMB);
}

bool WorldTileManager::CanBeSelected() {
  return _TileState == WorldGridTileState::ITEM || _TileState == WorldGridTileState::HALF_LOCKED;
}

// A bomb accepts just the item named in its save row, compared by content pointer, and a bag
// accepts nothing. Other items follow the shared rule: same content, not yet at its highest merge.
bool WorldTileManager::CanMergeItems(ItemManager* item) {
  ItemManager* own = AttachedItem();
  if (IsType(own, ItemType::BOMB)) {
    auto row = FindWorldSaveRow(TileIndex());
    if (!row) {
      Logger::LogError(this, engine::Format("Could not find save tile for bomb on [{0}]", ItemManager::IndexText(TileIndex())));
      return false;
    }
    return item && item->Item() && item->Item() == row->_Bomb_RequiredItem;
  }
  if (IsType(own, ItemType::BAG)) return false;
  return TileManager::CanMergeItems(item);
}

// Empties the tile whatever its state was; callers that care test CanDestroyItem or
// CanDisattachItem first. The item itself stays alive and passes to the caller.
ItemManager* WorldTileManager::DisattachItem() {
  _ReadyToPick = false;
  if (auto* v = worldVisuals()) v->StopChestStars();
  ItemManager* item = _AttachedItem.get();
  _AttachedItem.Reset();
  _TileState = WorldGridTileState::EMPTY;
  SetTileStateIcon();
  return item;
}

// AttachItem sets _AttachedItem before calling this, so the chest test sees the new item.
void WorldTileManager::SetStateAfterAttachingItem() {
  _TileState = WorldGridTileState::ITEM;
  SetTileStateIcon();
  if (IsType(AttachedItem(), ItemType::CHEST))
    if (auto* v = worldVisuals()) v->PlayChestStars();
}

void WorldTileManager::SetTileStateIcon() {
  if (auto* v = visuals()) v->ChangeIcon();
}

// Moves the counters of a chest or wand to this tile's row. A chest with 3 clicks left on its old
// tile writes 3 here and resets the wand fields; an item of another type, or one with no previous
// tile, writes zeros over what an earlier item left.
void WorldTileManager::CarrySaveRow(ItemManager* item, bool attachedFromSwap) {
  // Read before OnItemAttachToTile tells the item about its new tile, since the old tile's index
  // leads to the old row.
  ITileManager* previous = item->AttachedTile();
  int chestLeft = 0;
  int wandLeft = 0;
  bool wandCooldown = false;
  std::string wandStarted;
  if (previous) {
    // SwapSaveRows has already exchanged the values; copying them again would undo that.
    if (attachedFromSwap) {
      item->OnItemAttachToTile(this);
      return;
    }
    if (auto from = FindWorldSaveRow(previous->TileIndex())) {
      if (IsType(item, ItemType::WAND)) {
        wandLeft = from->_Wand_LeftCountUse;
        wandCooldown = from->_IsOnWandCooldown;
        wandStarted = from->_WandCooldownStartedTime;
      } else if (IsType(item, ItemType::CHEST)) {
        chestLeft = from->_Chest_LeftCountToClick;
      }
    }
  }
  item->OnItemAttachToTile(this);
  if (attachedFromSwap) return;
  if (auto row = FindWorldSaveRow(TileIndex())) {
    row->_Chest_LeftCountToClick = chestLeft;
    row->_Wand_LeftCountUse = wandLeft;
    row->_IsOnWandCooldown = wandCooldown;
    row->_WandCooldownStartedTime = wandStarted;
  }
  // Comes after the row is filled, so that the item is notified once its count is in place.
  item->OnWandLeftCountAssigned();
}

// SwapItems calls this while both items are still attached, because their types decide what is
// exchanged. With a chest of 3 clicks on the first tile and a plain item with 0 on the second, the
// rows end as 0 and 3. If either row is missing, neither changes.
void WorldTileManager::SwapSaveRows(ITileManager* first, ITileManager* second) {
  ItemManager* a = first->AttachedItem();
  ItemManager* b = second->AttachedItem();
  auto rowA = FindWorldSaveRow(first->TileIndex());
  auto rowB = FindWorldSaveRow(second->TileIndex());
  if (!rowA || !rowB) return;
  if (IsType(a, ItemType::CHEST) || IsType(b, ItemType::CHEST))
    std::swap(rowA->_Chest_LeftCountToClick, rowB->_Chest_LeftCountToClick);
  if (IsType(a, ItemType::WAND) || IsType(b, ItemType::WAND)) {
    std::swap(rowA->_Wand_LeftCountUse, rowB->_Wand_LeftCountUse);
    std::swap(rowA->_IsOnWandCooldown, rowB->_IsOnWandCooldown);
    std::swap(rowA->_WandCooldownStartedTime, rowB->_WandCooldownStartedTime);
  }
}

// Returns true when the tap used the item, false when it had no such effect.
bool WorldTileManager::OnClicked() {
  if (_TileState != WorldGridTileState::ITEM) return false;
  ItemManager* item = AttachedItem();
  if (!item || !item->Item()) return false;
  switch (item->Item()->Type()) {
    case ItemType::CURRENCY:
    case ItemType::HALLOWEEN_HAMMER: {
      // Each tap restarts the 0.4 second window. Taps at 0 and 0.3 s reach a count of 2 and use
      // the item; taps at 0 and 0.5 s do not, as the count was cleared at 0.4 s.
      if (resetInvoke_) CancelInvoke(resetInvoke_);
      ++_onClickedCount;
      resetInvoke_ = Invoke([this] { ResetClickCount(); }, _clickResetTime);
      if (_onClickedCount < 2) return false;
      // A refused use keeps the item and the count, so another tap within the window tries again.
      if (!item->OnItemUsed()) return false;
      DestroyItem();
      return true;
    }
    case ItemType::CHEST: {
      if (!item->OnItemUsed()) return false;
      ItemVisuals* visuals = item->ItemVisuals();
      engine::Transform* picture = visuals ? visuals->AnimationTransform() : nullptr;
      // Using the chest may have removed it from the tile, so it is checked again before
      // animating. _duringAnim keeps quick taps from stacking tweens on a picture that is already
      // shrunk.
      if (AttachedItem() == item && !item->IsGonnaBeDestroyed && !_duringAnim && picture) {
        _duringAnim = true;
        engine::Ref<WorldTileManager> self(this);
        // Two yoyo loops shrink the picture to half size and bring it back, 0.1 s each way. Both
        // endings clear the flag, since a killed tween may not complete and would otherwise block
        // later animations.
        engine::tween::DOScale(*picture, engine::Vec3{0.5f, 0.5f, 0.5f}, 0.1f)
            .SetEase(engine::Ease::Linear)
            .SetLoops(2, engine::LoopType::Yoyo)
            .OnComplete([self] {
              if (self) self->_duringAnim = false;
            })
            .OnKill([self] {
              if (self) self->_duringAnim = false;
            });
      }
      GameAction::ItemDropedFromChest.Invoke();
      return true;
    }
    default:
      return false;
  }
}

void WorldTileManager::OnTileSwapped() { _ReadyToPick = false; }

void WorldTileManager::OnItemDisattached() { _ReadyToPick = false; }

void WorldTileManager::OnTileItemDestroyed() {
  _ReadyToPick = false;
  TileManager::OnTileItemDestroyed();
}

void WorldTileManager::OnMergedDone() {
  _ReadyToPick = false;
  if (auto* v = worldVisuals()) v->PlayMergedParticles();
}

void WorldTileManager::OnTileGrabbed() {
  if (auto* v = worldVisuals()) v->HideHighlight();
}

void WorldTileManager::OnDuplicateUnlocked() {
  if (auto* v = worldVisuals()) v->OnDuplicateUnlocked();
}

// The flag has to be set before the icon is refreshed, because ChangeIcon reads it back through
// ReadyToPick().
void WorldTileManager::SetReadyToPick(bool value, bool immediately) {
  _ReadyToPick = value;
  SetTileStateIcon();
}

void WorldTileManager::SetStateAfterHalfLockedMerging() {
  _TileState = WorldGridTileState::ITEM;
  SetTileStateIcon();
  if (auto* v = worldVisuals()) v->PlayHalfMergedParticles();
}

void WorldTileManager::SetStateAfterFullLockedToHalfLockedUnlock() {
  _TileState = WorldGridTileState::HALF_LOCKED;
  SetTileStateIcon();
}

void WorldTileManager::OnBombSpawned() { ToggleAllBombRange(true); }

// Effect and sound together; PlayExplosionParticle shows the same effect silently.
void WorldTileManager::OnBombExplosion() {
  if (auto* v = worldVisuals()) v->CreateExplosionFx();
  if (AudioController* audio = AudioController::instance()) audio->UseSound(_BombExplode);
}

void WorldTileManager::PlayExplosionParticle() {
  if (auto* v = worldVisuals()) v->CreateExplosionFx();
}

void WorldTileManager::ToggleBombRangeTile(bool on) {
  if (auto* v = worldVisuals()) v->ToggleBombThreat(on);
}

// The range comes from the attached item, so marks must be switched off while the bomb is still on
// the tile. Without an item just this tile changes.
void WorldTileManager::ToggleAllBombRange(bool on) {
  ToggleBombRangeTile(on);
  ItemManager* item = AttachedItem();
  if (!item) return;
  for (ITileManager* tile : item->GetBombAffectedTiles()) {
    auto* world = dynamic_cast<WorldTileManager*>(tile);
    if (!world) {
      Logger::LogError(this, "Bomb affected tile was not a WorldTileManager");
      return;
    }
    world->ToggleBombRangeTile(on);
  }
}

}  // namespace Grids
