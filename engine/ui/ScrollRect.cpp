/*
 * Measures the viewport and the content in the viewport's local space, works out the allowed shift
 * there, then moves the content in world space. Drags and normalised positions both end in
 * MoveContent, which clamps the shift, moves the content and raises onValueChanged. Bounds are
 * measured afresh on each call, so a layout change between calls needs no notice.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.get()) return v;
  return transform()->asRect();
}

bool ScrollRect::GetBounds(Bounds& b) const {
  RectTransform* v = viewport();
  RectTransform* c = content_.get();
  if (!v || !c) return false;
  Rect vr = v->rect();
  b.viewMin = {vr.x, vr.y};
  b.viewMax = {vr.x + vr.width, vr.y + vr.height};
  // World corners brought into viewport space give an upright box around the content, whatever its
  // scale. The huge start values let the first corner set both ends.
  auto corners = c->GetWorldCorners();
  b.contentMin = {1e30f, 1e30f};
  b.contentMax = {-1e30f, -1e30f};
  for (Vec3 w : corners) {
    Vec2 p = v->InverseTransformPoint(w).xy();
    b.contentMin = {std::min(b.contentMin.x, p.x), std::min(b.contentMin.y, p.y)};
    b.contentMax = {std::max(b.contentMax.x, p.x), std::max(b.contentMax.y, p.y)};
  }
  return true;
}

Vec2 ScrollRect::normalizedPosition() const {
  Bounds b;
  if (!GetBounds(b)) return {};
  auto axis = [](float vMin, float vMax, float cMin, float cMax) {
    float room = (cMax - cMin) - (vMax - vMin);
    if (room <= 1e-4f) return 0.0f;
    // With a viewport from 0 to 100 and content from -150 to 250, room is 300 and the result is (0
    // + 150) / 300 = 0.5.
    return Clamp01((vMin - cMin) / room);
  };
  return {axis(b.viewMin.x, b.viewMax.x, b.contentMin.x, b.contentMax.x),
          axis(b.viewMin.y, b.viewMax.y, b.contentMin.y, b.contentMax.y)};
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
  Bounds b;
  if (!GetBounds(b)) return;
  auto want = [](float n, float vMin, float vMax, float cMin, float cMax) {
    float room = (cMax - cMin) - (vMax - vMin);
    if (room <= 1e-4f) return 0.0f;
    return (vMin - Clamp01(n) * room) - cMin;  // how far the content's low edge moves
  };
  Vec2 d{want(p.x, b.viewMin.x, b.viewMax.x, b.contentMin.x, b.contentMax.x),
         want(p.y, b.viewMin.y, b.viewMax.y, b.contentMin.y, b.contentMax.y)};
  // Both axes are passed as on, so the horizontal and vertical switches limit drags but not
  // positions set from code.
  MoveContent(d, true, true);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
  SetNormalizedPosition({x, normalizedPosition().y});
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
  SetNormalizedPosition({normalizedPosition().x, y});
}

void ScrollRect::MoveContent(Vec2 delta, bool xOn, bool yOn) {
  Bounds b;
  if (!GetBounds(b)) return;
  // Keep the viewport covered: the content's low edge between (viewMax - size) and viewMin.
  auto clampAxis = [](float d, float vMin, float vMax, float cMin, float cMax) {
    float size = cMax - cMin;
    if (size <= vMax - vMin) return 0.0f;
    // The check above makes lo less than hi, as std::clamp needs. With a viewport from 0 to 100
    // and content from -150 to 250, a delta of 200 is cut to 150, which leaves the low edge at 0.
    float lo = vMax - size, hi = vMin;
    return std::clamp(cMin + d, lo, hi) - cMin;
  };
  Vec2 d{xOn ? clampAxis(delta.x, b.viewMin.x, b.viewMax.x, b.contentMin.x, b.contentMax.x) : 0,
         yOn ? clampAxis(delta.y, b.viewMin.y, b.viewMax.y, b.contentMin.y, b.contentMax.y) : 0};
  // A drag against an end comes out as zero here and raises no event.
  if (d == Vec2{}) return;
  RectTransform* v = viewport();
  RectTransform* c = content_.get();
  // The move is in viewport units; the content's parent may have its own scale.
  Vec3 worldDelta = v->TransformVector({d.x, d.y, 0});
  c->SetPosition(c->position() + worldDelta);
  onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData&) { dragging_ = true; }

void ScrollRect::OnDrag(PointerEventData& e) {
  RectTransform* v = viewport();
  if (!dragging_ || !v) return;
  auto now = RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, e.position);
  // Both points go through the same viewport mapping, so their difference is the finger's move in
  // viewport units, as MoveContent expects.
  auto before = RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, e.position - e.delta);
  if (!now || !before) return;
  MoveContent(*now - *before, horizontal_, vertical_);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

}  // namespace engine
