/*
 * Turns touches into grid actions through virtual hooks: Update calls ReadInput, which sends the
 * first touch's phase to OnInputDown, OnInputMoved or OnInputUp. A press raycasts for a tile,
 * records its item as grabbed and moves the selection; the derived grid then uses the shared steps
 * for dragging, marking, swapping, merging or returning. Those steps work on one set of
 * grabbed-item references, so a drag must finish by clearing them, after anything that still needs
 * them. Showing and hiding switch the same tiles' raycasts on and off.
 */
#pragma once
// Grids::MergingGridController<TTile,TState>: one grid on screen. It lays the tiles of a layout
// out in a container, polls the first touch every frame and turns it into presses, moves and
// releases, keeps the selected tile and the item being dragged, moves the dragged item with the
// finger and marks the tile under it when a merge is possible there. The concrete grids decide
// what a drag and a drop mean.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "board/items/ItemManager.h"
#include "board/items/ItemVisuals.h"
#include "board/tiles/TileManager.h"
#include "board/tiles/WorldTileManager.h"
#include "core/GameAction.h"
#include "core/Logger.h"
#include "core/audio/AudioController.h"
#include "core/database/content/IGrid.h"
#include "core/database/content/Item.h"
#include "core/save/records/ContentAssetIds.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Grids {

enum class MergingGridState : int { IDLE = 0, GRABBED_ITEM = 1 };

// Declared ahead because the visuals class below refers to the controller and the controller
// refers back to it.
template <class TTile, class TState>
class MergingGridController;

// The companion of a grid controller that draws the grid's own effects.
template <class TTile, class TState>
class MergingGridVisuals : public engine::Component {
 public:
  const DataContainer* _DataContainer = nullptr;
  engine::Ref<Grids::MergingGridController<TTile, TState>> MergingGridController;
  engine::Ref<engine::Component> _SelectedTile;

  // The controller is looked up on the visuals' own object, and LoadReferences looks the other
  // way, so the two components belong on the same object.
  void Awake() override { MergingGridController = GetComponent<Grids::MergingGridController<TTile, TState>>(); }
};

template <class TTile, class TState>
class MergingGridController : public engine::Component {
 public:
  using Tile = TileManager<TState>;
  static constexpr float kFadeSeconds = 0.3f;

  // Raised by each call to the SelectedTile setter, with null when the selection is cleared.
  engine::Event<ITileManager*> OnSelectedTileChanged;
  // Layers whose buttons take dropped items.
  std::uint32_t _UILayerMask = 0xffffffffu;
  float _DeltaToMove = 5;
  const IGrid<TTile, TState>* _Grid = nullptr;
  std::string _ItemTemplate;
  std::string _TileTemplate;
  engine::Ref<engine::Transform> _TilesContainer;
  engine::Ref<engine::Image> _BackgroundImage;
  engine::Ref<engine::RectTransform> _ParentForMovingItems;
  engine::Ref<engine::RectTransform> _TileContainerRectTransform;
  // Filled row by row from the top, so in a full grid the tile at (x, y) has the index y * width +
  // x; with a width of 5, tile (2, 1) is entry 7.
  std::vector<engine::Ref<Tile>> _TileManagers;
  engine::Ref<MergingGridVisuals<TTile, TState>> _MergingGridVisuals;
  const ::DataContainer* _DataContainer = nullptr;
  engine::Ref<engine::CanvasGroup> _CanvasGroup;
  engine::Ref<engine::EventSystem> _EventSystem;
  bool _InputEnabled = true;
  // This and the next two references, with _GrabbedItemBaseTile, describe one drag: they are set
  // together on a press and cleared together at its end.
  engine::Ref<ItemManager> _GrabbedItem;
  engine::Ref<engine::RectTransform> _GrabbedItemRect;
  engine::Ref<engine::Transform> _GrabbedItemParent;
  engine::Ref<engine::Component> _HittedWhimSpeechBubbleItem;
  engine::Ref<engine::Component> _GrabbedItemBaseTile;
  // Keeps the tile the latest drag started from after the other references are cleared.
  engine::Ref<engine::Component> _LastGrabbedItemBaseTile;
  AudioType _SelectItemSound{};
  AudioType _SwapItemsSound{};
  // Tiles are kept as components rather than as ITileManager, and AsTile and AsComponent convert
  // between the two.
  engine::Ref<engine::Component> selectedTile;
  // The tile whose merge particle ManageUnderTile has switched on, or none; at most one tile is
  // marked through it at a time.
  engine::Ref<engine::Component> _MovingUnderTile;
  engine::Vec2 _MousePositionWhenClickedTile;
  bool _MovingUnlocked = false;
  MergingGridState _State = MergingGridState::IDLE;
  bool _IsClickedTile = false;

  const IGrid<TTile, TState>* Grid() const { return _Grid; }
  // Empty references are left out, so callers can use the pointers without a null check, but a
  // position in this list may differ from the one in _TileManagers.
  std::vector<Tile*> TileManagers() const {
    std::vector<Tile*> out;
    for (const auto& t : _TileManagers)
      if (t) out.push_back(t.get());
    return out;
  }
  ITileManager* SelectedTile() const { return AsTile(selectedTile); }
  // Listeners are told even when the tile is the one already selected. The highlight is not
  // touched here; SwitchSelectedTile handles that.
  void SelectedTile(ITileManager* tile) {
    selectedTile = AsComponent(tile);
    OnSelectedTileChanged.Invoke(tile);
  }
  MergingGridState State() const { return _State; }
  ItemManager* GrabbedItem() const { return _GrabbedItem.get(); }
  ITileManager* GrabbedItemBaseTile() const { return AsTile(_GrabbedItemBaseTile); }
  ITileManager* MovingUnderTile() const { return AsTile(_MovingUnderTile); }

  void Awake() override { LoadReferences(); }
  // The subscription lasts only while the component is enabled, and OnDisable must remove exactly
  // what is added here.
  void OnEnable() override { GameAction::DuplicateTimeElapased.Add(this, &MergingGridController::DuplicateElapased); }
  void OnDisable() override { GameAction::DuplicateTimeElapased.Remove(this, &MergingGridController::DuplicateElapased); }
  void Update() override { ReadInput(); }

  // References that are already set are kept, but the event system is read afresh on each call.
  virtual void LoadReferences() {
    if (!_CanvasGroup) _CanvasGroup = GetComponent<engine::CanvasGroup>();
    _EventSystem = engine::EventSystem::current();
    if (!_MergingGridVisuals) _MergingGridVisuals = GetComponent<MergingGridVisuals<TTile, TState>>();
  }
  virtual void OnShouldShowHide(bool value, bool immediately);
  virtual void LoadGrid(const IGrid<TTile, TState>* grid) = 0;
  virtual void OnInputDown();
  virtual void OnInputMoved() = 0;
  virtual void OnInputUp() = 0;
  virtual void OnItemGrabbed() = 0;
  virtual bool IsMovingUnderTileMergable(ITileManager* tile) = 0;
  virtual void OnItemReleased() = 0;
  virtual void OnItemReleasedOnDifferentTile(ITileManager* tile) = 0;
  virtual void OnTileSelected(ITileManager* tile) = 0;
  virtual void ManageSameSelected(bool turn) = 0;
  virtual void OnPlayerSaveLoaded() = 0;
  virtual void OnGridChanged() = 0;
  virtual bool IsEmptySpaceOnGrid() const = 0;
  virtual ITileManager* GetRandomEmptyTile() const = 0;
  virtual ITileManager* GetTileByIndex(Vector2Int index) const = 0;
  virtual bool DoMerge(ITileManager* first, ITileManager* second);

  // Lays out one tile per cell of Grid, row by row from the top, sharing the container's size.
  void InitializeTilesOnGrid(bool editor);
  void SetupBackground(engine::SpritePtr sprite) {
    if (_BackgroundImage) _BackgroundImage->SetSprite(std::move(sprite));
  }
  void TurnInteractable(bool on);
  void TurnInput(bool on) {
    _InputEnabled = on;
    TurnInteractable(on);
  }
  void SwitchSelectedTile(ITileManager* tile);
  void SwapTiles(ITileManager* first, ITileManager* second);
  void UpgradeItemByWand(ITileManager* wandTile, ITileManager* targetTile);
  void ReturnItemToBaseTile();
  void ClearReferencesForGrabbedItem();
  void MoveItemAlongMouse();
  void ManageUnderTile();
  void OnCheckTileForGrabbingItem();
  void OnClickedSelectedTile(ITileManager* tile) {
    if (tile) tile->OnClicked();
  }
  // The tile under the pointer, as the first raycast hit carrying one.
  std::pair<ITileManager*, Tile*> RaycastedTile() const;
  // Only a selected tile reacts: if the expired duplicate lies on it, the tile is turned off. For
  // an item elsewhere nothing happens here.
  void DuplicateElapased(ItemManager* item) {
    ITileManager* selected = SelectedTile();
    if (selected && selected->AttachedItem() == item) selected->Turn(false);
  }

 protected:
  // A cast across the class hierarchy, from component to tile interface. An empty reference, or a
  // component that is not a tile, gives null.
  static ITileManager* AsTile(const engine::Ref<engine::Component>& c) { return dynamic_cast<ITileManager*>(c.get()); }
  static engine::Component* AsComponent(ITileManager* tile) { return dynamic_cast<engine::Component*>(tile); }
  // Falls back to the loaded tuning when no container was assigned, so callers always have a
  // reference to read from.
  const ::DataContainer& Tuning() const { return _DataContainer ? *_DataContainer : LoadedTuning(); }
  static void PlaySound(AudioType type) {
    if (AudioController* audio = AudioController::instance()) audio->UseSound(type);
  }
  engine::Vec2 PointerPosition() const { return engine::Input::mousePosition(); }
  void ReadInput();
};

// Only touch 0 is read, so further fingers have no effect on the grid. Phases other than the three
// named here are ignored, and a finger held still causes no call.
template <class TTile, class TState>
void MergingGridController<TTile, TState>::ReadInput() {
  if (engine::Input::touchCount() == 0) return;
  switch (engine::Input::GetTouch(0).phase) {
    case engine::TouchPhase::Began:
      OnInputDown();
      break;
    case engine::TouchPhase::Moved:
      OnInputMoved();
      break;
    case engine::TouchPhase::Ended:
      OnInputUp();
      break;
    default:
      break;
  }
}

// Can be called again to rebuild the grid: the old tiles go first, then new ones are created. Each
// tile is centred in its cell, with its position measured from the middle of the container.
template <class TTile, class TState>
void MergingGridController<TTile, TState>::InitializeTilesOnGrid(bool editor) {
  engine::Transform* container = _TilesContainer.get();
  if (!container) {
    Logger::LogError(this, "Attach Tiles Container to setup!");
    return;
  }
  for (auto& tile : _TileManagers)
    if (tile) engine::Object::Destroy(tile->gameObject());
  _TileManagers.clear();
  // Also removes children of the container that were never in _TileManagers.
  for (int i = 0; i < container->childCount(); ++i) engine::Object::Destroy(container->GetChild(i)->gameObject());
  // A missing or empty layout leaves the container cleared, and the check keeps the divisions
  // below from dividing by zero.
  if (!_Grid || _Grid->Width() <= 0 || _Grid->Height() <= 0) return;
  engine::RectTransform* box = _TileContainerRectTransform.get();
  // Without a container rect the area is zero, so the tiles get no size and all sit at the centre.
  const engine::Rect area = box ? box->rect() : engine::Rect{};
  const float w = area.width / static_cast<float>(_Grid->Width());
  const float h = area.height / static_cast<float>(_Grid->Height());
  for (int y = 0; y < _Grid->Height(); ++y) {
    for (int x = 0; x < _Grid->Width(); ++x) {
      engine::GameObject* go = engine::Instantiate(_TileTemplate, container);
      Tile* tile = go->template GetComponent<Tile>();
      if (!tile) continue;
      tile->SetupSortingLayer();
      go->SetName(engine::Format("TileTemplate[{0}, {1}]", x, y));
      tile->_TileIndex = {x, y};
      _TileManagers.emplace_back(tile);
      if (auto* rect = tile->RectTransform()) {
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta({w, h});
        // Rows run downwards while y grows upwards, hence the subtraction. In a 500 by 700 area
        // with 5 by 7 tiles, w and h are 100: tile (0, 0) lies at (-200, 300) and tile (4, 6) at
        // (200, -300).
        rect->SetAnchoredPosition({x * w + w / 2 - area.width / 2, area.height / 2 - h / 2 - y * h});
      }
    }
  }
}

// Switches the canvas group and each tile's own image. RaycastedTile finds tiles by raycast, so
// both have to agree for presses to reach them.
template <class TTile, class TState>
void MergingGridController<TTile, TState>::TurnInteractable(bool on) {
  if (_CanvasGroup) {
    _CanvasGroup->SetInteractable(on);
    _CanvasGroup->SetBlocksRaycasts(on);
  }
  for (Tile* tile : TileManagers())
    if (auto* image = tile->mainImage()) image->SetRaycastTarget(on);
}

// The two directions are not symmetric: showing gives input back only when the fade has finished,
// while hiding takes it away before the fade begins, so a grid that is fading out no longer offers
// its tiles to the pointer.
template <class TTile, class TState>
void MergingGridController<TTile, TState>::OnShouldShowHide(bool value, bool immediately) {
  const float duration = immediately ? 0.0f : kFadeSeconds;
  if (!_CanvasGroup) _CanvasGroup = GetComponent<engine::CanvasGroup>();
  engine::CanvasGroup* group = _CanvasGroup.get();
  // The fade callbacks can run after this call has returned, so they hold a reference they can
  // test instead of a bare this pointer.
  engine::Ref<MergingGridController> self(this);
  auto raycasts = [self](bool on) {
    if (!self) return;
    for (Tile* tile : self->TileManagers())
      if (auto* image = tile->mainImage()) image->SetRaycastTarget(on);
  };
  if (value) {
    if (!group) {
      // With no canvas group there is nothing to fade, so input comes back at once.
      TurnInput(true);
      return;
    }
    engine::tween::DOFade(*group, 1.0f, duration).OnComplete([self, raycasts] {
      if (!self) return;
      if (self->_CanvasGroup) self->_CanvasGroup->SetInteractable(true);
      self->_InputEnabled = true;
      self->TurnInteractable(true);
      raycasts(true);
      if (self->_CanvasGroup) self->_CanvasGroup->SetBlocksRaycasts(true);
    });
  } else {
    raycasts(false);
    if (group) group->SetInteractable(false);
    _InputEnabled = false;
    TurnInteractable(false);
    if (!group) return;
    // An immediate hide sets the final values directly and starts no tween.
    if (duration <= 0) {
      group->SetAlpha(0);
      group->SetBlocksRaycasts(false);
      return;
    }
    engine::tween::DOFade(*group, 0.0f, duration).OnComplete([self] {
      if (self && self->_CanvasGroup) self->_CanvasGroup->SetBlocksRaycasts(false);
    });
  }
}

// Only the front hit counts: whatever lies over a tile hides it, and the tile component must sit
// on the very object that was hit. Both halves of the pair are the same tile, once as the
// interface to call and once as the component to store in a reference.
template <class TTile, class TState>
std::pair<ITileManager*, TileManager<TState>*> MergingGridController<TTile, TState>::RaycastedTile() const {
  engine::EventSystem* events = _EventSystem ? _EventSystem.get() : engine::EventSystem::current();
  if (!events) return {nullptr, nullptr};
  const auto hits = events->RaycastAll(PointerPosition());
  if (hits.empty() || !hits.front().gameObject) return {nullptr, nullptr};
  Tile* tile = hits.front().gameObject->template GetComponent<Tile>();
  return {tile, tile};
}

// Records the item under the pointer without moving it. The parent is remembered because
// ReturnItemToBaseTile needs it to put the item back. On each early return the grabbed references
// stay as they were.
template <class TTile, class TState>
void MergingGridController<TTile, TState>::OnCheckTileForGrabbingItem() {
  auto [tile, component] = RaycastedTile();
  if (!tile || !tile->CanTakeItemFromTile()) return;
  ItemManager* item = tile->AttachedItem();
  if (!item) return;
  _GrabbedItem = item;
  _GrabbedItemRect = dynamic_cast<engine::RectTransform*>(item->transform());
  _GrabbedItemParent = item->transform()->parent();
  _GrabbedItemBaseTile = component;
}

// Handles a press in a fixed order: grab, turn off the old selection, report a click, then switch
// the selection. A press beside the tiles turns the selected tile off but leaves it as the
// selected one.
template <class TTile, class TState>
void MergingGridController<TTile, TState>::OnInputDown() {
  OnCheckTileForGrabbingItem();
  auto [tile, component] = RaycastedTile();
  if (tile) {
    _IsClickedTile = true;
    if (ITileManager* selected = SelectedTile()) selected->Turn(false);
    // Has to come before the switch, after which the pressed tile would normally be the selected
    // one. The first tap on a selectable tile thus only selects it, and a second tap on it reaches
    // OnClicked.
    if (tile == SelectedTile()) OnClickedSelectedTile(tile);
    SwitchSelectedTile(tile);
    PlaySound(_SelectItemSound);
    if (auto* world = dynamic_cast<WorldTileManager*>(tile)) {
      const auto state = world->TileState();
      // A fully LOCKED tile sends no selection change, so listeners do not learn of its item this
      // way.
      if (state == WorldGridTileState::ITEM || state == WorldGridTileState::HALF_LOCKED)
        GameAction::SelectionChangedOnWorldMergingGrid.Invoke(world->AttachedItem());
    }
    _MousePositionWhenClickedTile = PointerPosition();
    // Set for a press on any tile, even an empty one, so check GrabbedItem() to know whether an
    // item is really held.
    _State = MergingGridState::GRABBED_ITEM;
    GameAction::TileGrabbed.Invoke();
  } else {
    _IsClickedTile = false;
    if (ITileManager* selected = SelectedTile()) selected->Turn(false);
    GameAction::TileNotGrabbed.Invoke();
  }
}

// Null or a tile that cannot be selected clears the selection. Choosing the selected tile again
// switches its highlight off and on and raises the event once more; with nothing selected before,
// clearing raises no event.
template <class TTile, class TState>
void MergingGridController<TTile, TState>::SwitchSelectedTile(ITileManager* tile) {
  ITileManager* previous = SelectedTile();
  if (tile && tile->CanBeSelected()) {
    if (previous) previous->SetSelected(false);
    tile->SetSelected(true);
    SelectedTile(tile);
    return;
  }
  if (previous) {
    previous->SetSelected(false);
    SelectedTile(nullptr);
  }
}

// Moves the item part of the way to the pointer on each call, so it trails the finger and must be
// called repeatedly during the drag.
template <class TTile, class TState>
void MergingGridController<TTile, TState>::MoveItemAlongMouse() {
  ItemManager* item = _GrabbedItem.get();
  if (!item) return;
  const engine::Vec2 pointer = PointerPosition();
  engine::Vec3 target;
  // Without a main camera the item's root canvas converts the point, and without a canvas the raw
  // screen position is used.
  if (engine::Camera* camera = engine::Camera::main()) {
    target = camera->ScreenToWorldPoint(engine::Vec3{pointer.x, pointer.y, 10});
  } else if (auto* canvas = item->GetComponentInParent<engine::Canvas>()) {
    target = canvas->rootCanvas()->ScreenToWorldPoint(pointer);
  } else {
    target = {pointer.x, pointer.y, 0};
  }
  // The share of the remaining distance covered in this step. With a frame of 0.02 s and a speed
  // of 10 it is 0.2, so an item 100 units away moves 20; the upper limit of 1 keeps a long frame
  // from carrying it past the finger.
  const float t = std::clamp(engine::Time::deltaTime() * Tuning().Items_MovingLerpSpeed(), 0.0f, 1.0f);
  const engine::Vec3 from = item->transform()->position();
  // Depth ignores the target's z and shrinks towards 0 by the same share.
  item->transform()->SetPosition({from.x + (target.x - from.x) * t, from.y + (target.y - from.y) * t, from.z * (1 - t)});
  if (auto* rect = _GrabbedItemRect.get()) {
    const engine::Vec3 local = rect->localPosition();
    rect->SetLocalPosition({local.x, local.y, 0});
  }
}

// Keeps the merge mark on the tile under the finger. Dragging from A over a mergeable B to an
// unsuitable C lights B, then turns B off at C and leaves nothing marked; leaving the tiles
// altogether also clears the mark.
template <class TTile, class TState>
void MergingGridController<TTile, TState>::ManageUnderTile() {
  auto [under, component] = RaycastedTile();
  ITileManager* marked = MovingUnderTile();
  auto canMark = [&] {
    // The item's own tile is ruled out first, so an item is never offered a merge with itself.
    return _GrabbedItem && under != GrabbedItemBaseTile() && IsMovingUnderTileMergable(under);
  };
  if (under && marked) {
    // Still over the marked tile: returning here avoids switching its particle off and on with
    // each move.
    if (under == marked) return;
    marked->MergableParticleTurn(false);
    if (canMark()) {
      _MovingUnderTile = component;
      under->MergableParticleTurn(true);
    } else {
      _MovingUnderTile.Reset();
    }
  } else if (under) {
    if (canMark()) {
      _MovingUnderTile = component;
      under->MergableParticleTurn(true);
    }
  } else if (marked) {
    marked->MergableParticleTurn(false);
    _MovingUnderTile.Reset();
  }
}

// The exchange itself is the first tile's work; the grab ends and the sound plays whether or not
// there was a first tile.
template <class TTile, class TState>
void MergingGridController<TTile, TState>::SwapTiles(ITileManager* first, ITileManager* second) {
  if (first) first->SwapItems(first, second);
  ClearReferencesForGrabbedItem();
  PlaySound(_SwapItemsSound);
}

// The wand spends a use before it is sent back, and the target is upgraded last. The item sent
// back is the grabbed one, so the wand must be the item being dragged. The grabbed references are
// not cleared here, which leaves that to the caller.
template <class TTile, class TState>
void MergingGridController<TTile, TState>::UpgradeItemByWand(ITileManager* wandTile, ITileManager* targetTile) {
  if (ItemManager* wand = wandTile ? wandTile->AttachedItem() : nullptr) wand->OnItemUsed();
  ReturnItemToBaseTile();
  if (ItemManager* target = targetTile ? targetTile->AttachedItem() : nullptr) target->UpgradeItemByWand();
}

// Puts the item back under the parent it had when grabbed before telling it to return to its tile.
// It reads the grabbed references, so it must run before ClearReferencesForGrabbedItem; afterwards
// it does nothing.
template <class TTile, class TState>
void MergingGridController<TTile, TState>::ReturnItemToBaseTile() {
  ItemManager* item = _GrabbedItem.get();
  if (!item) return;
  if (engine::Transform* parent = _GrabbedItemParent.get()) item->transform()->SetParent(parent, true);
  item->OnItemBackToParentTile(false);
}

// Ends a drag. The base tile is copied before it is reset, and the refresh event is sent even when
// no item was held.
template <class TTile, class TState>
void MergingGridController<TTile, TState>::ClearReferencesForGrabbedItem() {
  _LastGrabbedItemBaseTile = _GrabbedItemBaseTile;
  _GrabbedItem.Reset();
  _GrabbedItemRect.Reset();
  _GrabbedItemParent.Reset();
  _GrabbedItemBaseTile.Reset();
  GameAction::MergingGridRefreshed.Invoke();
}

// The result comes from the first tile's item alone and the two items are not compared, so the
// caller must already know that they match. If there is no result or no target, the dragged item
// goes back, the drag ends and false is returned.
template <class TTile, class TState>
bool MergingGridController<TTile, TState>::DoMerge(ITileManager* first, ITileManager* second) {
  ItemManager* source = first ? first->AttachedItem() : nullptr;
  ItemManager* target = second ? second->AttachedItem() : nullptr;
  const ::Item* result = source && source->Item() ? source->Item()->MergeItem() : nullptr;
  if (!result || !target) {
    ReturnItemToBaseTile();
    ClearReferencesForGrabbedItem();
    return false;
  }
  // Read before DestroyItem, because the source should not be used after it.
  const ::Item* former = source->Item();
  first->DestroyItem();
  first->OnTileItemDestroyed();
  // The target's live item is set up again as the result instead of being replaced by a new
  // object.
  target->SetupItem(result, false, false, 0);
  target->OnItemReadyToPick(false);
  second->OnTileSwapped();
  second->OnMergedDone();
  // Sent once the first tile has given up its item, so a listener may use that tile for an extra
  // drop. If A merges into B, the arguments are B, A and the tile A came from.
  GameAction::ItemMergedOnWorldGrid.Invoke(result, former, first);
  ClearReferencesForGrabbedItem();
  return true;
}

}  // namespace Grids
