/*
 * Items get their content through SetupItem and their place through OnItemAttachToTile; SaveRow
 * then goes from the tile's index to the saved record, which holds chest clicks, wand uses and the
 * wand cooldown. Update drives three clocks: a duplicate ticks directly, while fuse and wand steps
 * are handed to TimeManager and may run later, so each step checks the item's state again. Removal
 * by use, explosion or expiry sets IsGonnaBeDestroyed and lets the object live on while it
 * shrinks, so an item can be off its tile and still exist.
 */
#include "board/items/ItemManager.h"

#include <algorithm>
#include <cmath>

#include "board/BoardLinks.h"
#include "board/items/ItemVisuals.h"
#include "board/tiles/ITileManager.h"
#include "board/tiles/IWorldGrid.h"
#include "board/tiles/WorldSaveRows.h"
#include "board/tiles/WorldTileManager.h"
#include "core/GameAction.h"
#include "core/Logger.h"
#include "core/audio/AudioController.h"
#include "core/database/content/Item.h"
#include "core/database/content/ItemCategory.h"
#include "core/database/content/ItemInCategory.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/ContentAssetIds.h"
#include "core/time/DateTimeHelper.h"
#include "core/time/StoredTime.h"
#include "core/time/TimeManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace {

Grids::IWorldGrid* WorldGrid() { return BoardLinks::Current().worldGrid(); }

engine::DateTime GameNow() {
  return TimeManager::Instance ? TimeManager::Instance->GetActualTime() : engine::DateTime::UtcNow();
}

}  // namespace

std::string ItemManager::IndexText(Vector2Int index) { return engine::Format("({0}, {1})", index.x, index.y); }

void ItemManager::Awake() { _ItemVisuals = GetComponent<::ItemVisuals>(); }

const ::DataContainer& ItemManager::Tuning() const { return DataContainer ? *DataContainer : LoadedTuning(); }

float ItemManager::DuplicateLifetime() const { return Tuning().DuplicateItem_TimeBeforeDissappear(); }

Grids::ITileManager* ItemManager::AttachedTile() const {
  return dynamic_cast<Grids::ITileManager*>(_AttachedTile.get());
}

// Looked up anew through the tile's index on each call; null when the item has no tile or the
// index has no row, so callers must test the result.
std::shared_ptr<ItemManager::WorldRow> ItemManager::SaveRow() const {
  Grids::ITileManager* tile = AttachedTile();
  return tile ? Grids::FindWorldSaveRow(tile->TileIndex()) : nullptr;
}

void ItemManager::PlaySound(AudioType type) const {
  if (AudioController* audio = AudioController::instance()) audio->UseSound(type);
}

void ItemManager::SetupSortingLayer() {
  if (auto* canvas = GetComponent<engine::Canvas>()) canvas->SetSortingLayerName(kSortingLayer);
}

// Also turns an existing item into another, as UpgradeItemByWand does, so leftovers of the old
// item are cleared before _Item is replaced. duplicateTimeBeforeDissppear is the life still left
// and is read only for duplicates.
void ItemManager::SetupItem(const ::Item* item, bool fromSave, bool isDuplicate,
                            float duplicateTimeBeforeDissppear) {
  ::ItemVisuals* visuals = _ItemVisuals.get();
  // This has to look at the old _Item. A bomb replaced by another bomb keeps its save fields and
  // range marks; replaced by anything else, or by null, it gives them up through DisableBomb.
  if (_Item && _Item->Type() == ItemType::BOMB) {
    if (visuals) visuals->SetCooldown(false, 0);
    if (!item || item->Type() != ItemType::BOMB) DisableBomb();
  }
  if (item && item->Type() == ItemType::BOMB) _BombCounter = 0;
  _Item = item;
  if (visuals && item) {
    if (engine::SpritePtr icon = item->Icon()) {
      if (auto* image = visuals->IconImage()) {
        image->SetSprite(icon);
        if (auto* rect = dynamic_cast<engine::RectTransform*>(image->transform())) {
          rect->SetAnchorMin({0, 0});
          rect->SetAnchorMax({1, 1});
          rect->SetOffsetMin({0, 0});
          rect->SetOffsetMax({0, 0});
        }
      }
      if (auto* text = visuals->NoItemIconText()) text->gameObject()->SetActive(false);
    } else {
      if (auto* image = visuals->IconImage()) image->SetSprite(visuals->NoItemIconSprite());
      if (auto* text = visuals->NoItemIconText()) {
        text->gameObject()->SetActive(true);
        text->SetText(item->Name);
      }
      Logger::LogError(this, "Item " + item->Name + " has no icon associated!");
    }
  }
  _IsDuplicate = isDuplicate;
  if (isDuplicate) {
    // The counter holds time already lived: with a lifetime of 60 and 20 left it starts at 40, and
    // GetDuplicateLeftExistTime gives 20 again.
    _DuplicateCounter = DuplicateLifetime() - duplicateTimeBeforeDissppear;
    PlaySound(_AppearDuplicateSound);
  }
  _isBombExploded = false;
  // Comes after _Item and _IsDuplicate are set, because both decide whether the item receives
  // Update calls.
  WantsFrames();
  if (visuals) visuals->OnItemFirstSetup(isDuplicate);
}

// Clears the bomb fields in the row and unmarks the rays and the bomb's own tile. The own tile
// needs its separate call because GetBombAffectedTiles starts one step away from it.
void ItemManager::DisableBomb() {
  if (auto row = SaveRow()) {
    row->_Bomb_RequiredItem = nullptr;
    row->_Bomb_HasBomb = false;
  }
  for (Grids::ITileManager* tile : GetBombAffectedTiles()) {
    if (auto* world = dynamic_cast<Grids::WorldTileManager*>(tile))
      world->ToggleBombRangeTile(false);
    else
      Logger::LogError(this, "Bomb affected tile was not a WorldTileManager");
  }
  if (auto* own = dynamic_cast<Grids::WorldTileManager*>(AttachedTile())) own->ToggleBombRangeTile(false);
  if (_ItemVisuals) _ItemVisuals->SetCooldown(false, 0);
}

void ItemManager::OnItemSpawned(bool withPositionZero, bool isDuplicate) {
  if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
  }
  if (withPositionZero) transform()->SetLocalPosition({0, 0, 0});
  if (_ItemVisuals) _ItemVisuals->OnItemFirstSetup(isDuplicate);
}

void ItemManager::OnItemAttachToTile(Grids::ITileManager* tile) {
  _AttachedTile = tile ? dynamic_cast<engine::Component*>(tile) : nullptr;
  if (_ItemVisuals) _ItemVisuals->ManageLeftUpCornerIcon();
}

void ItemManager::OnWandLeftCountAssigned() {
  if (_ItemVisuals) _ItemVisuals->ManageLeftUpCornerIcon();
}

void ItemManager::OnItemGrabbed() {
  if (!_ItemVisuals) return;
  _ItemVisuals->OnItemGrabbed();
  _ItemVisuals->StopMovingAnimation();
}

void ItemManager::OnItemBackToParentTile(bool isFromGenerator) {
  if (!_ItemVisuals) return;
  const ::DataContainer& tuning = Tuning();
  _ItemVisuals->RunMovingAnimationTo({0, 0, 0}, isFromGenerator, true, tuning.Items_MovingBackLerpSpeed(),
                                     tuning.Items_MovingBackEase());
}

void ItemManager::OnItemReadyToPick(bool value) {
  if (value != _IsReadyToPick) {
    _IsReadyToPick = value;
    if (_ItemVisuals) _ItemVisuals->ManageLeftDownCornerIcon();
  }
  if (_ItemVisuals) _ItemVisuals->ManageLeftUpCornerIcon();
}

bool ItemManager::CanBeSetAsReadyToPick(const ::Item* questItem) const {
  return _Item == questItem && !_IsDuplicate && !IsGonnaBeDestroyed;
}

// The flag goes up at once but the object lives on for 0.3 seconds while it shrinks; during that
// time the end of a move and CanBeSetAsReadyToPick use the flag to leave it alone.
void ItemManager::ShrinkAndDestroy() {
  IsGonnaBeDestroyed = true;
  engine::tween::DOScale(*transform(), engine::Vec3{0, 0, 0}, kVanishSeconds);
  engine::Object::Destroy(gameObject(), kVanishSeconds);
}

void ItemManager::Consume() {
  // The row is emptied while the item still has its tile, since SaveRow finds the row through it.
  if (auto row = SaveRow()) row->_State = Grids::WorldGridTileState::EMPTY;
  if (Grids::ITileManager* tile = AttachedTile()) tile->DisattachItem();
  ShrinkAndDestroy();
}

// Returns whether the tap had an effect; false covers item types without a use, a chest on a full
// grid and a missing save row. Coins and hammers give their reward here, but this method does not
// take them off the tile.
bool ItemManager::OnItemUsed() {
  if (!_Item) return false;
  switch (_Item->Type()) {
    case ItemType::CURRENCY: {
      PlaySound(_Item->CurrencyType() == ::CurrencyType::SOFT ? _GetCoinsFromGridSound : _GetEnergyFromGridSound);
      engine::Vec3 from = transform()->position();
      if (_ItemVisuals && _ItemVisuals->IconImage()) from = _ItemVisuals->IconImage()->transform()->position();
      BoardLinks::Current().AddCurrencyWithParticle(_Item->CurrencyType(), _Item->CurrencyToGive(), from);
      return true;
    }
    case ItemType::CHEST: {
      Grids::IWorldGrid* grid = WorldGrid();
      if (!grid || !grid->IsEmptySpaceOnGrid()) return false;
      auto row = SaveRow();
      if (!row) {
        Logger::LogError(this, "Chest not found in grid save!");
        return false;
      }
      row->_Chest_LeftCountToClick -= 1;
      const ::Item* chest = _Item;
      auto* rect = dynamic_cast<engine::RectTransform*>(transform());
      // The last click empties the tile before the event goes out, so listeners already find it
      // free. The object itself is still there, and rect stays usable, because destruction waits
      // for the shrink.
      if (row->_Chest_LeftCountToClick <= 0) Consume();
      GameAction::ChestShouldDropItem.Invoke(chest, rect);
      BoardLinks::Current().TryAddCollectedItem(chest);
      const auto& drops = chest->CurrencyItemWithPercent();
      if (!drops.empty() && drops.front().Item()) {
        const ::Item* first = drops.front().Item();
        if (first->CurrencyType() == ::CurrencyType::SOFT)
          PlaySound(_ChestDropCoinsSound);
        else if (first->CurrencyType() == ::CurrencyType::ENERGY)
          PlaySound(_ChestDropEnergySound);
      }
      Grids::SaveGrids();
      return true;
    }
    case ItemType::WAND: {
      auto row = SaveRow();
      if (!row) {
        Logger::LogError(this, engine::Format("Could not find a save tile [{0}]", AttachedTile() ? IndexText(AttachedTile()->TileIndex()) : std::string("-")));
        return false;
      }
      row->_Wand_LeftCountUse -= 1;
      if (_ItemVisuals) _ItemVisuals->ManageLeftUpCornerIcon();
      if (row->_Wand_LeftCountUse <= 0) {
        Consume();
        GameAction::SelectionChangedOnWorldMergingGrid.Invoke(nullptr);
      } else {
        row->_IsOnWandCooldown = true;
        // The stamp may have to wait for valid time, and the row can be gone by then; the weak
        // pointer lets the callback do nothing instead of keeping the row alive. The cooldown flag
        // is already set meanwhile.
        std::weak_ptr<WorldRow> weakRow = row;
        auto stamp = [weakRow] {
          if (auto r = weakRow.lock())
            if (TimeManager::Instance) r->_WandCooldownStartedTime = DateTimeHelper::DateTimeToText(TimeManager::Instance->GetActualTime());
        };
        if (TimeManager::Instance) TimeManager::Instance->DoWithValidTime(stamp);
      }
      return true;
    }
    case ItemType::HALLOWEEN_HAMMER:
      PlaySound(_DuplicateUnlockSound);
      BoardLinks::Current().AddHalloweenCurrency();
      return true;
    default:
      return false;
  }
}

void ItemManager::UnlockDuplicate() {
  _IsDuplicate = false;
  WantsFrames();
  if (_ItemVisuals) _ItemVisuals->OnDuplicateUnlocked();
  PlaySound(_DuplicateUnlockSound);
}

// Moves the item one step along its category's list: with entries A, B, C a B becomes C, while a
// C, being last, is left as it is, as is an item without a category or absent from its list.
void ItemManager::UpgradeItemByWand() {
  if (!_Item || !_Item->ItemCategory()) return;
  const auto& entries = _Item->ItemCategory()->ItemInCategories();
  auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.Item() == _Item; });
  if (it == entries.end() || std::next(it) == entries.end()) return;
  const ::Item* next = std::next(it)->Item();
  SetupItem(next, false, false, 0);
  if (Grids::ITileManager* tile = AttachedTile()) tile->AttachItem(this, false, false);
  OnItemBackToParentTile(true);
  if (_ItemVisuals) _ItemVisuals->PlayWandParticles();
  BoardLinks::Current().TryAddCollectedItem(next);
  if (!UserPreferences::applicationIsQuitting())
    if (UserPreferences* prefs = UserPreferences::Instance()) prefs->SaveCollectedItems();
}

void ItemManager::SetDestroyed() {
  IsGonnaBeDestroyed = true;
  // The tile is released only if it still holds this item, so an item placed there since keeps its
  // place.
  if (Grids::ITileManager* tile = AttachedTile())
    if (tile->AttachedItem() == this) tile->DisattachItem();
}

// Gives -1 for an item that is not a duplicate. An expiring duplicate can also go slightly below
// zero while it shrinks, so test IsDuplicate rather than the sign.
float ItemManager::GetDuplicateLeftExistTime() const {
  return _IsDuplicate ? DuplicateLifetime() - _DuplicateCounter : -1.0f;
}

bool ItemManager::IsOnWandCooldown() const {
  if (!_Item || _Item->Type() != ItemType::WAND) return false;
  auto row = SaveRow();
  return row && row->_IsOnWandCooldown;
}

bool ItemManager::IsWandOnCooldown() const { return IsOnWandCooldown(); }

engine::TimeSpan ItemManager::GetWandTimeLeft() const {
  auto row = SaveRow();
  if (!row) {
    Logger::LogError(this, engine::Format("Could not find a save tile [{0}]", AttachedTile() ? IndexText(AttachedTile()->TileIndex()) : std::string("-")));
    return {};
  }
  const double cooldown = _Item ? _Item->WandCooldownTime() : 0;
  const engine::DateTime now = GameNow();
  const engine::DateTime started = StoredTime::Settle(row->_WandCooldownStartedTime, now);
  return engine::TimeSpan::FromSeconds(StoredTime::RemainingSeconds(started, cooldown, now));
}

engine::TimeSpan ItemManager::GetBombTimeLeft() const {
  if (!SaveRow()) {
    Logger::LogError(this, engine::Format("Could not find a save tile [{0}]", AttachedTile() ? IndexText(AttachedTile()->TileIndex()) : std::string("-")));
    return {};
  }
  const double fuse = _Item ? _Item->BombExplosionTime() : 0;
  return engine::TimeSpan::FromSeconds(fuse - _BombCounter);
}

std::vector<Grids::ITileManager*> ItemManager::GetBombAffectedTiles() const {
  Grids::ITileManager* tile = AttachedTile();
  if (!tile) return {};
  return GetBombAffectedTiles(tile->TileIndex());
}

// Walks four straight rays outward from startIndex, nearest tile first, and does not include
// startIndex. From (3, 3) the first ray takes (4, 3), (5, 3) and so on. The unbounded loop relies
// on GetTileByIndex giving null past the grid's edge.
std::vector<Grids::ITileManager*> ItemManager::GetBombAffectedTiles(Vector2Int startIndex) const {
  std::vector<Grids::ITileManager*> out;
  Grids::IWorldGrid* grid = WorldGrid();
  if (!grid) return out;
  static constexpr Vector2Int kRays[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  for (Vector2Int ray : kRays) {
    for (int distance = 1;; ++distance) {
      const Vector2Int at{startIndex.x + ray.x * distance, startIndex.y + ray.y * distance};
      Grids::ITileManager* tile = grid->GetTileByIndex(at);
      if (!tile) break;
      auto row = Grids::FindWorldSaveRow(at);
      // A locked or half locked tile, or one without a row, ends its ray and is not added, so it
      // shields what lies behind it.
      if (!row || row->_State == Grids::WorldGridTileState::HALF_LOCKED ||
          row->_State == Grids::WorldGridTileState::LOCKED)
        break;
      out.push_back(tile);
    }
  }
  return out;
}

void ItemManager::BombDestroyItem(Grids::ITileManager* tile) {
  if (!tile) return;
  auto row = Grids::FindWorldSaveRow(tile->TileIndex());
  if (!row) return;
  ItemManager* item = tile->DisattachItem();
  if (!item) return;
  row->_Bomb_RequiredItem = nullptr;
  row->_State = Grids::WorldGridTileState::EMPTY;
  row->_Bomb_HasBomb = false;
  item->ShrinkAndDestroy();
}

void ItemManager::BombExplode() {
  if (!_Item || _Item->Type() != ItemType::BOMB) return;
  // Set before the return for a missing tile, so Update stops asking for fuse steps and the loop
  // in FuseStep ends even when the bomb has no tile.
  _isBombExploded = true;
  if (Grids::IWorldGrid* grid = WorldGrid()) grid->ForceStopDrag();
  Grids::ITileManager* own = AttachedTile();
  if (!own) return;
  const Vector2Int index = own->TileIndex();
  // The rays are read before the bomb's own tile empties, as the fuse saw them.
  const std::vector<Grids::ITileManager*> affected = GetBombAffectedTiles(index);
  if (auto* world = dynamic_cast<Grids::WorldTileManager*>(own)) {
    world->OnBombExplosion();
    world->ToggleBombRangeTile(false);
    world->PlayExplosionParticle();
  }
  // The bomb's own item starts to shrink here; the delayed destruction keeps this object usable
  // for the loop and the save below.
  BombDestroyItem(own);
  for (Grids::ITileManager* tile : affected) {
    BombDestroyItem(tile);
    if (auto* world = dynamic_cast<Grids::WorldTileManager*>(tile)) {
      world->ToggleBombRangeTile(false);
      world->PlayExplosionParticle();
    } else {
      Logger::LogError(this, "Bomb affected tile was not a WorldTileManager");
    }
  }
  Grids::SaveGrids();
}

void ItemManager::WantsFrames() {
  // Only a duplicate's lifetime, a bomb's fuse and a wand's cooldown count in frames; every other
  // item waits for a touch, and a board full of them costs a frame nothing.
  const bool counts = _IsDuplicate || (_Item && (_Item->Type() == ItemType::BOMB || _Item->Type() == ItemType::WAND));
  WantsUpdate(counts);
}

// Time stands still for an item without a tile. A duplicate counts only its lifetime: the early
// return keeps a duplicated bomb or wand from running its fuse or cooldown until UnlockDuplicate.
void ItemManager::Update() {
  if (!AttachedTile() || !_Item) return;
  if (_IsDuplicate) {
    TickDuplicate(engine::Time::deltaTime());
    return;
  }
  if (_Item->Type() == ItemType::BOMB && !_isBombExploded) {
    DeferFuse();
  } else if (_Item->Type() == ItemType::WAND) {
    auto row = SaveRow();
    if (row && row->_IsOnWandCooldown) DeferCooldown();
  }
}

void ItemManager::TickDuplicate(float dt) {
  _DuplicateCounter += dt;
  const float lifetime = DuplicateLifetime();
  GameAction::DuplicateTimeLeft.Invoke(lifetime - _DuplicateCounter, this);
  // During the shrink Update still comes here and keeps announcing the time left, but
  // IsGonnaBeDestroyed stops a second expiry.
  if (_DuplicateCounter < lifetime || IsGonnaBeDestroyed) return;
  GameAction::DuplicateTimeElapased.Invoke(this);
  IsGonnaBeDestroyed = true;
  // A duplicate that dies in the player's hand must not be dropped afterwards.
  if (Grids::IWorldGrid* grid = WorldGrid()) grid->StopDragOf(this);
  engine::Ref<ItemManager> self(this);
  engine::tween::DOScale(*transform(), engine::Vec3{0, 0, 0}, kVanishSeconds).OnComplete([self] {
    if (!self) return;
    Grids::ITileManager* tile = self->AttachedTile();
    // Only the duplicate itself leaves its tile, never an item that took its place.
    if (tile && tile->AttachedItem() == self.get()) tile->DestroyItem();
    if (Grids::IWorldGrid* grid = WorldGrid()) grid->OnGridChanged();
    engine::Object::Destroy(self->gameObject());
  });
}

// Counts each frame but posts one callback. If time is invalid for three frames the counter
// reaches 3, one FuseStep waits, and it then runs three rounds.
void ItemManager::DeferFuse() {
  if (!TimeManager::Instance) return;
  ++waitingFuseFrames_;
  if (waitingFuseFrames_ > 1) return;  // the waiting step runs this frame's share too
  engine::Ref<ItemManager> self(this);
  TimeManager::Instance->DoWithValidTime([self] {
    if (self) self->FuseStep();
  });
}

void ItemManager::FuseStep() {
  // Reading and zeroing come before the returns. If the count stayed above zero, DeferFuse would
  // take a step to be waiting and never post another.
  const int frames = std::exchange(waitingFuseFrames_, 0);
  if (_isBombExploded || !_Item || _Item->Type() != ItemType::BOMB) return;
  auto row = SaveRow();
  if (!row) {
    Logger::LogError(this, engine::Format("Could not find a save tile [{0}]", AttachedTile() ? IndexText(AttachedTile()->TileIndex()) : std::string("-")));
    return;
  }
  const float fuse = _Item->BombExplosionTime();
  for (int i = 0; i < frames && !_isBombExploded; ++i) {
    _BombCounter += engine::Time::deltaTime();
    // The dial shows the share left: a fuse of 10 with 4 counted gives 0.6. The bomb goes off only
    // once the counter passes the fuse, not when it equals it.
    if (_BombCounter <= fuse) {
      if (_ItemVisuals) _ItemVisuals->SetCooldown(true, fuse > 0 ? 1 - _BombCounter / fuse : 0);
    } else {
      Logger::LogInfo(this, engine::Format("EXPLODE {0}", IndexText(AttachedTile()->TileIndex())));
      BombExplode();
      if (_ItemVisuals) _ItemVisuals->SetCooldown(false, 0);
    }
  }
}

// One waiting step is enough here, without a frame count, because CooldownStep measures from the
// stored start time rather than adding up frames.
void ItemManager::DeferCooldown() {
  if (!TimeManager::Instance || cooldownWaiting_) return;
  cooldownWaiting_ = true;
  engine::Ref<ItemManager> self(this);
  TimeManager::Instance->DoWithValidTime([self] {
    if (self) self->CooldownStep();
  });
}

void ItemManager::CooldownStep() {
  // Cleared before the returns, or DeferCooldown would stay blocked after one failed step.
  cooldownWaiting_ = false;
  auto row = SaveRow();
  if (!row || !_Item || !TimeManager::Instance) return;
  const double cooldown = _Item->WandCooldownTime();
  const engine::DateTime now = TimeManager::Instance->GetActualTime();
  const engine::DateTime started = StoredTime::Settle(row->_WandCooldownStartedTime, now);
  const double seconds = StoredTime::Elapsed(started, now).TotalSeconds();
  // Once this flag falls, Update asks for no further steps, so this same step must also hide the
  // dial.
  if (seconds > cooldown) row->_IsOnWandCooldown = false;
  // Unlike a bomb's dial this one fills up: 15 of 60 seconds gives 0.25. A cooldown of zero counts
  // as full rather than dividing by zero.
  if (_ItemVisuals)
    _ItemVisuals->SetCooldown(row->_IsOnWandCooldown,
                              cooldown > 0 ? std::clamp(static_cast<float>(seconds / cooldown), 0.0f, 1.0f) : 1.0f);
}
