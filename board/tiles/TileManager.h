#pragma once
// Grids::TileManager<TState>: the rules shared by the cells of every grid: at most one live item,
// a state, an index, and what happens when an item lands, leaves, swaps or is destroyed. Each
// grid's tile kind decides which actions its states allow.
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "board/items/ItemManager.h"
#include "board/items/ItemVisuals.h"
#include "board/tiles/ITileManager.h"
#include "board/tiles/TileVisualsManager.h"
#include "board/tiles/WorldSaveRows.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingLayers.h"

namespace Grids {

// The error of an operation a tile kind does not support; the game's own paths never call one.
inline std::logic_error NotImplemented(const char* what) {
  return std::logic_error(std::string("not implemented: ") + what);
}

template <class TState>
class TileManager : public engine::Component, public ITileManager {
 public:
  // Wired by the tile template.
  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<engine::Image> _mainImage;
  TState _TileState{};
  engine::Ref<ItemManager> _AttachedItem;
  Vector2Int _TileIndex;
  int _SortingLayerId = 1;
  engine::Ref<engine::RectTransform> _TileSlot;
  engine::Ref<TileVisualsManager<TState>> _TileVisualsManager;
  engine::Ref<engine::RectTransform> _RectTransform;
  bool _Selected = false;
  bool _IsBlocked = false;

  engine::Image* mainImage() const { return _mainImage.get(); }
  TState TileState() const { return _TileState; }
  void TileState(TState state) { _TileState = state; }
  TileVisualsManager<TState>* visuals() const { return _TileVisualsManager.get(); }

  // ITileManager
  engine::RectTransform* RectTransform() const override { return _RectTransform.get(); }
  ItemManager* AttachedItem() const override { return _AttachedItem.get(); }
  Vector2Int TileIndex() const override { return _TileIndex; }
  bool IsBlocked() const override { return _IsBlocked; }
  bool Selected() const override { return _Selected; }
  void SetSelected(bool value) override {
    _Selected = value;
    if (auto* v = visuals()) v->OnSelectedChanged();
  }
  void Turn(bool on) override {
    if (auto* v = visuals()) v->Turn(on);
  }
  void MergableParticleTurn(bool on) override {
    if (auto* v = visuals()) v->TurnCanMergableParticles(on);
  }
  void SwapItems(ITileManager* first, ITileManager* second) override;
  void OnTileItemMovedToAnother() override {}
  void AttachItem(ItemManager* item, bool withAnimation, bool attachedFromSwap) override;
  bool DestroyItem() override;
  bool CanMergeItems(ItemManager* item) override;
  void OnTileSwapped() override {}
  void OnTileItemDestroyed() override {
    if (auto* v = visuals()) v->OnTileItemDestroyed();
  }
  void OnMergedDone() override {}
  void OnTileGrabbed() override {}
  engine::GameObject* TileObject() const override { return gameObject(); }

  void Awake() override { OnCreated(); }

  // The tile takes its own rectangle when it is created.
  virtual void OnCreated() { _RectTransform = GetComponent<engine::RectTransform>(); }
  // Puts the tile's canvas on its drawing layer.
  virtual void SetupSortingLayer() {
    if (!_canvas) return;
    const auto& names = engine::SortingLayers::Current().names();
    if (_SortingLayerId >= 0 && _SortingLayerId < static_cast<int>(names.size()))
      _canvas->SetSortingLayerName(names[static_cast<std::size_t>(_SortingLayerId)]);
  }
  virtual void SetStateEmpty() = 0;
  virtual bool CanAttachItem() = 0;
  virtual void SetStateAfterAttachingItem() = 0;
  virtual void SetCustomStateAfterAttachingItem(TState state) = 0;
  virtual void SetTileStateIcon() = 0;
  virtual bool CanDisattachItem() = 0;
  virtual void OnItemDisattached() {}
  virtual void SetStateAfterItemDisattached() = 0;
  virtual bool CanDestroyItem() = 0;
  virtual void OnItemDestroyed() {}
  virtual bool CanSwapItems(TState first, TState second) = 0;
  virtual void OnDuplicateUnlocked() {}

  void SetBlocked(bool value) { _IsBlocked = value; }
  ItemManager* GetAttachedItem() const { return _AttachedItem.get(); }
  // The end of an item's fly-in: the tile takes input again and the item fills its slot.
  void UnlockTile(ItemVisuals* visuals, ItemManager* item);
  // Places an item as a grid rebuilt from its save had it; no save row is touched.
  void AttachItemWithCustomState(ItemManager* item, TState state);
  // The project's drawing layers, for choosing _SortingLayerId.
  static std::vector<std::string> SortingLayerNames() { return engine::SortingLayers::Current().names(); }

 protected:
  // The save-row steps of an attach; only world tiles have rows.
  virtual void CarrySaveRow(ItemManager* item, bool attachedFromSwap) { item->OnItemAttachToTile(this); }
  // Exchanges the per-tile values of chests and wands between two tiles' rows.
  virtual void SwapSaveRows(ITileManager* first, ITileManager* second) {}
  // Puts the item under the slot, keeping its place on screen, at scale 1.
  void PlaceInSlot(ItemManager* item);
};

template <class TState>
void TileManager<TState>::PlaceInSlot(ItemManager* item) {
  engine::Transform* slot = _TileSlot ? static_cast<engine::Transform*>(_TileSlot.get()) : transform();
  item->transform()->SetParent(slot, true);
  item->transform()->SetLocalScale({1, 1, 1});
}

template <class TState>
void TileManager<TState>::AttachItem(ItemManager* item, bool withAnimation, bool attachedFromSwap) {
  if (!item) return;
  PlaceInSlot(item);
  if (withAnimation) {
    _IsBlocked = true;
    if (ItemVisuals* v = item->ItemVisuals()) {
      engine::Ref<TileManager<TState>> self(this);
      v->OnCompleteMoveAnimation([self](ItemVisuals* vis, ItemManager* it) {
        if (self) self->UnlockTile(vis, it);
      });
    }
    item->OnItemBackToParentTile(true);
  } else {
    item->transform()->SetLocalPosition({0, 0, 0});
  }
  _AttachedItem = item;
  SetStateAfterAttachingItem();
  CarrySaveRow(item, attachedFromSwap);
}

template <class TState>
void TileManager<TState>::UnlockTile(ItemVisuals* visuals, ItemManager* item) {
  _IsBlocked = false;
  if (visuals) visuals->OnCompleteMoveAnimation(nullptr);
  if (!item) return;
  if (auto* rect = dynamic_cast<engine::RectTransform*>(item->transform())) {
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
  }
  if (visuals && visuals->IconImage()) {
    if (auto* icon = dynamic_cast<engine::RectTransform*>(visuals->IconImage()->transform())) {
      icon->SetAnchorMin({0, 0});
      icon->SetAnchorMax({1, 1});
      icon->SetOffsetMin({0, 0});
      icon->SetOffsetMax({0, 0});
    }
  }
}

template <class TState>
void TileManager<TState>::AttachItemWithCustomState(ItemManager* item, TState state) {
  if (!item) return;
  PlaceInSlot(item);
  _AttachedItem = item;
  SetCustomStateAfterAttachingItem(state);
  item->OnItemAttachToTile(this);
}

template <class TState>
bool TileManager<TState>::DestroyItem() {
  if (!CanDestroyItem()) return false;
  ItemManager* item = DisattachItem();
  if (item) {
    if constexpr (std::is_same_v<TState, WorldGridTileState>) {
      if (item->Item() && item->Item()->Type() == ItemType::BOMB) {
        if (auto row = FindWorldSaveRow(TileIndex())) {
          row->_Bomb_RequiredItem = nullptr;
          row->_Bomb_HasBomb = false;
        }
      }
    }
    item->IsGonnaBeDestroyed = true;
    engine::Object::Destroy(item->gameObject());
  }
  OnItemDestroyed();
  return true;
}

template <class TState>
bool TileManager<TState>::CanMergeItems(ItemManager* item) {
  ItemManager* own = AttachedItem();
  if (!own || !item || !own->Item() || !item->Item()) return false;
  return !own->Item()->IsMaxMerge() && own->Item() == item->Item();
}

template <class TState>
void TileManager<TState>::SwapItems(ITileManager* first, ITileManager* second) {
  if (!first || !second) return;
  SwapSaveRows(first, second);
  ItemManager* a = first->DisattachItem();
  ItemManager* b = second->DisattachItem();
  if (b) {
    first->AttachItem(b, false, true);
    b->OnItemBackToParentTile(false);
  }
  first->OnTileSwapped();
  if (a) {
    second->AttachItem(a, false, true);
    a->OnItemBackToParentTile(false);
  }
  second->OnTileSwapped();
}

}  // namespace Grids
