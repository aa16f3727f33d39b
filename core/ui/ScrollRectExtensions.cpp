/*
 * Measures the content and a target in the view's local space and uses the difference as the
 * content's anchored position. SnapTo rebuilds the layouts before measuring, while
 * GetSnapAnchoredPos measures whatever layout is current.
 */
#include "core/ui/ScrollRectExtensions.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

namespace ScrollRectExtensions {

namespace {
// Roots first, so the layout groups below see their canvas's final size.
void ForceUpdateCanvases() {
  for (engine::Canvas* canvas : engine::Canvas::all()) {
    if (!canvas->isRootCanvas()) continue;
    canvas->UpdateRootLayout();
    if (auto* rect = dynamic_cast<engine::RectTransform*>(canvas->transform()))
      engine::LayoutGroup::ForceRebuildLayoutImmediate(*rect);
  }
}

engine::Vec2 InViewSpace(const engine::ScrollRect& view, const engine::Transform& t) {
  return view.transform()->InverseTransformPoint(t.position()).xy();
}
}  // namespace

engine::Vec3 GetSnapAnchoredPos(const engine::ScrollRect& scrollRect, const engine::RectTransform& target) {
  engine::RectTransform* content = scrollRect.content();
  if (!content) return {};
  engine::Vec2 c = InViewSpace(scrollRect, *content);
  engine::Vec2 t = InViewSpace(scrollRect, target);
  return {c.x - t.x, c.y - t.y, 0};
}

void SnapTo(engine::ScrollRect& scroller, const engine::RectTransform& child, float offsetX, float offsetY) {
  ForceUpdateCanvases();
  engine::RectTransform* content = scroller.content();
  if (!content) return;
  // A child of the content moves along with it, so the difference does not depend on how far the
  // view is already scrolled. With the content at y 0, the child at y -300 and offsetY 20, y
  // becomes 0 - (-300 + 20) = 280.
  engine::Vec2 c = InViewSpace(scroller, *content);
  engine::Vec2 t = InViewSpace(scroller, child);
  float x = scroller.horizontal() ? c.x - (t.x + offsetX) : 0.0f;
  float y = scroller.vertical() ? c.y - (t.y + offsetY) : 0.0f;
  content->SetAnchoredPosition({x, y});
}

}  // namespace ScrollRectExtensions
