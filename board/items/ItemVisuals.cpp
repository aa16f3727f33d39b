/*
 * Draws an item's state: corner badges, cooldown dial, sorting and movement. The badge methods
 * read the state back from the ItemManager, which must therefore be updated before it calls them.
 * RunMovingAnimationTo raises the canvas and starts MovingTween; when the tween lands, EndOfMove
 * turns override sorting off again, tells the handler in onCompleteMoveAnimation_ and, except for
 * duplicates, the grid.
 */
#include "board/items/ItemVisuals.h"

#include <algorithm>
#include <cmath>

#include "board/BoardLinks.h"
#include "board/items/ItemManager.h"
#include "board/tiles/IWorldGrid.h"
#include "core/database/content/Item.h"
#include "core/save/records/ContentAssetIds.h"
#include "engine/tween/Tweens.h"

void ItemVisuals::Awake() {
  onCompleteMoveAnimation_ = nullptr;
  canvas_ = GetComponent<engine::Canvas>();
  rect_ = GetComponent<engine::RectTransform>();
  if (canvas_) canvas_->SetSortingOrder(CanvasSortOrder_Default);
}

const DataContainer& ItemVisuals::Tuning() const { return _DataContainer ? *_DataContainer : LoadedTuning(); }

// Allows for rounding by comparing the squared distance from (1, 1, 1), so a scale within about
// 0.00001 counts as full; 0.99 on each axis gives 0.0003 and does not.
bool ItemVisuals::IsAtFullScale(const engine::Transform& t) {
  const engine::Vec3 s = t.localScale();
  const float dx = s.x - 1, dy = s.y - 1, dz = s.z - 1;
  return dx * dx + dy * dy + dz * dz < 1e-10f;
}

namespace {

void ScaleNow(engine::Transform* t, float s) {
  if (t) t->SetLocalScale({s, s, s});
}

void ScaleUpUnlessFull(engine::Transform* t, float duration) {
  // Refreshing a badge that is already fully shown starts no new tween.
  if (!t || ItemVisuals::IsAtFullScale(*t)) return;
  engine::tween::DOScale(*t, engine::Vec3{1, 1, 1}, duration);
}

void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace

void ItemVisuals::OnItemFirstSetup(bool isDuplicate) {
  if (isDuplicate) {
    OnItemSettedDuplicate();
  } else {
    ScaleNow(_FullyMergedRect.get(), 0);
    ScaleNow(_ReadyToPickRect.get(), 0);
    ScaleNow(_DuplicateRect.get(), 0);
  }
  ManageLeftDownCornerIcon();
}

void ItemVisuals::OnItemSettedDuplicate() {
  if (auto* badge = _DuplicateRect.get()) {
    badge->gameObject()->SetActive(true);
    engine::tween::DOScale(*badge, engine::Vec3{1, 1, 1}, Tuning().Items_Duplicate_ShowDuration());
  }
  if (_DuplicateAnimator) _DuplicateAnimator->SetBool("bounce", true);
}

void ItemVisuals::OnDuplicateUnlocked() {
  ScaleNow(_DuplicateRect.get(), 0);
  if (_DuplicateAnimator) _DuplicateAnimator->SetBool("bounce", false);
  if (_DuplicateRect) _DuplicateRect->gameObject()->SetActive(false);
}

// Crown and tick exclude each other, with the tick winning. A fully merged item that becomes ready
// to pick has its crown switched off; when it is no longer ready, the next call switches the crown
// on again and scales the tick to zero. Chests, wands, bombs and hammers return early with both
// left as they are.
void ItemVisuals::ManageLeftDownCornerIcon() {
  ItemManager* manager = _ItemManager.get();
  const Item* item = manager ? manager->Item() : nullptr;
  if (!item) return;
  switch (item->Type()) {
    case ItemType::CHEST:
    case ItemType::WAND:
    case ItemType::BOMB:
    case ItemType::HALLOWEEN_HAMMER:
      return;
    default:
      break;
  }
  engine::Transform* crown = _FullyMergedRect.get();
  engine::Transform* tick = _ReadyToPickRect.get();
  if (item->IsMaxMerge()) {
    if (crown) crown->gameObject()->SetActive(true);
    ScaleUpUnlessFull(crown, Tuning().Items_CrownOnFullyMerged_ShowDuration());
  }
  if (manager->IsReadyToPick()) {
    ScaleUpUnlessFull(tick, Tuning().Items_TickReadyToPick_ShowDuration());
    if (crown) crown->gameObject()->SetActive(false);
    return;
  }
  ScaleNow(tick, 0);
  if (!item->IsMaxMerge()) ScaleNow(crown, 0);
}

void ItemVisuals::ManageLeftUpCornerIcon() {
  ItemManager* manager = _ItemManager.get();
  const Item* item = manager ? manager->Item() : nullptr;
  if (!item || item->Type() != ItemType::WAND || !item->IsMaxMerge()) {
    Show(_WandStar.get(), false);
    return;
  }
  Show(_WandStar.get(), true);
  auto row = manager->SaveRow();
  if (!row) return;
  for (auto& part : _WandStarFillParts) Show(part.get(), false);
  const int left = row->_Wand_LeftCountUse;
  // The count picks one part, not several: 2 left shows the part at index 1. Zero, or more than
  // there are parts, shows none.
  if (left > 0 && left <= static_cast<int>(_WandStarFillParts.size()))
    Show(_WandStarFillParts[static_cast<std::size_t>(left - 1)].get(), true);
}

void ItemVisuals::SetCooldown(bool isOnCooldown, float ratio) {
  Show(_CooldownClock.get(), isOnCooldown);
  if (isOnCooldown && _CooldownFill) _CooldownFill->SetFillAmount(std::clamp(ratio, 0.0f, 1.0f));
}

void ItemVisuals::OnItemGrabbed() {
  if (!canvas_) return;
  canvas_->SetOverrideSorting(true);
  canvas_->SetSortingLayerName(kMovingLayer);
  canvas_->SetSortingOrder(CanvasSortOrder_Dragged);
}

void ItemVisuals::StopMovingAnimation() {
  // Kill(false) leaves the item where it is and skips the completion, so a grabbed item does not
  // report a finished move.
  if (MovingTween.IsActive()) MovingTween.Kill(false);
}

void ItemVisuals::RunMovingAnimationTo(engine::Vec3 to, bool isFromGeneretor, bool isLocal, float speed,
                                       engine::Ease ease) {
  engine::RectTransform* rect = rect_.get();
  if (!rect) return;
  if (isFromGeneretor) {
    // Two yoyo loops of 0.2 seconds go up to 1.3 and back to the starting scale, ending 0.45
    // seconds after the call.
    engine::tween::DOScale(*rect, 1.3f, 0.2f)
        .SetEase(engine::Ease::InBack)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetDelay(0.05f);
  }
  // Kill(true) finishes the old move, including EndOfMove, before the new one starts. It has to
  // precede the canvas lines below, because that completion turns override sorting off.
  if (MovingTween.IsActive()) MovingTween.Kill(true);
  if (canvas_) {
    if (isLocal) {
      canvas_->SetOverrideSorting(true);
      canvas_->SetSortingLayerName(kMovingLayer);
    }
    canvas_->SetSortingOrder(CanvasSortOrder_OnGrabbed);
  }
  engine::Ref<engine::RectTransform> target(rect);
  engine::Ref<ItemVisuals> self(this);
  MovingTween = engine::tween::To<engine::Vec2>(
                    [target] { return target ? target->anchoredPosition() : engine::Vec2{}; },
                    [target](engine::Vec2 p) {
                      // Rounding keeps the item on whole units during the flight.
                      if (target) target->SetAnchoredPosition({std::round(p.x), std::round(p.y)});
                    },
                    engine::Vec2{to.x, to.y}, speed)
                    .SetSpeedBased(true)
                    .SetEase(ease)
                    .SetUpdate(true)
                    .SetTarget(rect)
                    .OnComplete([self] {
                      if (self) self->EndOfMove();
                    });
}

void ItemVisuals::EndOfMove() {
  ItemManager* manager = _ItemManager.get();
  // Asked on landing, so a duplicate unlocked in flight ends its move like a plain item.
  if (manager && manager->IsDuplicate())
    OnAnimationMoveEndDuplicate();
  else
    OnAnimationMoveEnd();
}

void ItemVisuals::OnAnimationMoveEnd() {
  ItemManager* manager = _ItemManager.get();
  // An item on its way out tells neither the handler nor the grid that it has landed.
  if (manager && manager->IsGonnaBeDestroyed) return;
  if (canvas_) {
    canvas_->SetOverrideSorting(false);
    canvas_->SetSortingLayerName(kRestingLayer);
  }
  // The tile's handler may clear itself while it runs.
  if (MoveCompleted done = onCompleteMoveAnimation_) done(this, manager);
  ManageLeftDownCornerIcon();
  if (Grids::IWorldGrid* grid = BoardLinks::Current().worldGrid()) grid->OnGridChanged();
}

void ItemVisuals::OnAnimationMoveEndDuplicate() {
  ItemManager* manager = _ItemManager.get();
  if (manager && manager->IsGonnaBeDestroyed) return;
  if (canvas_) canvas_->SetOverrideSorting(false);
  if (MoveCompleted done = onCompleteMoveAnimation_) done(this, manager);
  if (_DuplicateAnimator) _DuplicateAnimator->SetTrigger("bounce");
  ManageLeftDownCornerIcon();
}

void ItemVisuals::PlayWandParticles() {
  if (_WandParticles) _WandParticles->Play();
}
