/*
 * MoveItem reparents the item, raises its canvas and tweens its anchored position to zero; the
 * callback runs first and the object is destroyed after it, so onMoveCompleted must not keep the
 * pointer.
 */
#include "board/items/ItemMover.h"

#include "board/items/ItemManager.h"
#include "core/save/records/ContentAssetIds.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void ItemMover::MoveItem(ItemManager* item, engine::RectTransform* movingParent, const std::string& sortingLayerName,
                         int sortingOrder, std::function<void(ItemManager*)> onMoveCompleted) {
  if (!item) return;
  item->transform()->SetParent(movingParent, true);
  if (auto* canvas = item->GetComponent<engine::Canvas>()) {
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(sortingLayerName);
    canvas->SetSortingOrder(sortingOrder);
  }
  auto* rect = dynamic_cast<engine::RectTransform*>(item->transform());
  // Without a RectTransform there is nothing to animate, so the move ends at once.
  if (!rect) {
    if (onMoveCompleted) onMoveCompleted(item);
    engine::Object::Destroy(item->gameObject());
    return;
  }
  const DataContainer& tuning = _DataContainer ? *_DataContainer : LoadedTuning();
  engine::Ref<ItemManager> target(item);
  // Speed based, so a distance of 1000 at speed 500 takes 2 seconds. If the item dies on the way,
  // onMoveCompleted is not called.
  engine::tween::DOAnchorPos(*rect, {0, 0}, tuning.Items_MovingBackLerpSpeed())
      .SetSpeedBased(true)
      .OnComplete([target, done = std::move(onMoveCompleted)] {
        if (!target) return;
        if (done) done(target.get());
        engine::Object::Destroy(target->gameObject());
      });
}
