#pragma once
// Scroll-view snapping: where the content has to be for a child of it to sit at the view's
// origin.
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace ScrollRectExtensions {

// The content position minus the target position, both in the view's own space (z is 0).
engine::Vec3 GetSnapAnchoredPos(const engine::ScrollRect& scrollRect, const engine::RectTransform& target);
// Brings every canvas's layout up to date, then moves the content so the target sits at the
// view's origin plus the offsets; an axis the view does not scroll on is set to 0.
void SnapTo(engine::ScrollRect& scroller, const engine::RectTransform& child, float offsetX = 0, float offsetY = 0);

}  // namespace ScrollRectExtensions
