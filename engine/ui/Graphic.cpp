/*
 * Answers for a drawable which canvas it hangs under, how opaque it ends up and whether a screen
 * point hits it. Raycast checks its own switches and rectangle before it walks up the ancestors
 * for masks.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return transform()->asRect(); }

Canvas* Graphic::canvas() const {
  const std::uint64_t version = Engine::Current().hierarchyVersion();
  // A null result is cached as well, so an object without a canvas searches again only after the
  // hierarchy version moves.
  if (canvasVersion_ != version) {
    canvasCache_ = GetComponentInParent<Canvas>();
    canvasVersion_ = version;
  }
  return canvasCache_;
}

void Graphic::PreferredSizeChanged() {
  if (Transform* t = transform(); t && t->parent()) t->parent()->ChildrenChanged();
}

float Graphic::finalAlpha() const { return drawnColor().a * CanvasGroup::GroupAlpha(gameObject()); }

bool Graphic::Raycast(Vec2 screenPoint) const {
  if (!raycastTarget_ || !isActiveAndEnabled()) return false;
  RectTransform* rt = rectTransform();
  if (!rt || !canvas()) return false;
  if (!RectTransformUtility::RectangleContainsScreenPoint(*rt, screenPoint)) return false;
  if (!CanvasGroup::AllowsRaycasts(gameObject())) return false;
  // Starts at the parent, so a mask does not clip the graphic on its own object.
  for (Transform* t = rt->parent(); t; t = t->parent())
    for (Mask* m : t->gameObject()->GetComponents<Mask>())
      if (m->isActiveAndEnabled() && !m->Contains(screenPoint)) return false;
  return true;
}

}  // namespace engine
