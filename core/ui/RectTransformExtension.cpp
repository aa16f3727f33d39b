/*
 * Turns preset names into anchor and pivot fractions, where (0, 0) is the lower left corner and
 * (1, 1) the upper right. Anchors are fractions of the parent and the pivot is a fraction of the
 * rectangle itself, so the two are set independently. Each function writes straight to the
 * rectangle passed in and keeps no state.
 */
#include "core/ui/RectTransformExtension.h"

namespace RectTransformExtension {

namespace {
// Equal corners pin the rectangle to one point of its parent; on an axis where they differ, its
// size follows the parent's.
void Anchors(engine::RectTransform& r, engine::Vec2 min, engine::Vec2 max) {
  r.SetAnchorMin(min);
  r.SetAnchorMax(max);
}
}  // namespace

void SetAnchor(engine::RectTransform& source, AnchorPresets allign, int offsetX, int offsetY) {
  // Written before the switch, so the offset is applied even for a preset that sets no anchors.
  source.SetAnchoredPosition({static_cast<float>(offsetX), static_cast<float>(offsetY)});
  switch (allign) {
    // The first nine presets pass the same point twice, so nothing stretches. y grows upwards,
    // which makes the top row 1.
    case AnchorPresets::TopLeft: Anchors(source, {0, 1}, {0, 1}); break;
    case AnchorPresets::TopCenter: Anchors(source, {0.5f, 1}, {0.5f, 1}); break;
    case AnchorPresets::TopRight: Anchors(source, {1, 1}, {1, 1}); break;
    case AnchorPresets::MiddleLeft: Anchors(source, {0, 0.5f}, {0, 0.5f}); break;
    case AnchorPresets::MiddleCenter: Anchors(source, {0.5f, 0.5f}, {0.5f, 0.5f}); break;
    case AnchorPresets::MiddleRight: Anchors(source, {1, 0.5f}, {1, 0.5f}); break;
    case AnchorPresets::BottomLeft: Anchors(source, {0, 0}, {0, 0}); break;
    case AnchorPresets::BottonCenter: Anchors(source, {0.5f, 0}, {0.5f, 0}); break;
    case AnchorPresets::BottomRight: Anchors(source, {1, 0}, {1, 0}); break;
    case AnchorPresets::BottomStretch: break;
    // The vertical stretches hold x at one value and span y from 0 to 1; the horizontal ones below
    // do the reverse.
    case AnchorPresets::VertStretchLeft: Anchors(source, {0, 0}, {0, 1}); break;
    case AnchorPresets::VertStretchRight: Anchors(source, {1, 0}, {1, 1}); break;
    case AnchorPresets::VertStretchCenter: Anchors(source, {0.5f, 0}, {0.5f, 1}); break;
    case AnchorPresets::HorStretchTop: Anchors(source, {0, 1}, {1, 1}); break;
    case AnchorPresets::HorStretchMiddle: Anchors(source, {0, 0.5f}, {1, 0.5f}); break;
    case AnchorPresets::HorStretchBottom: Anchors(source, {0, 0}, {1, 0}); break;
    case AnchorPresets::StretchAll: Anchors(source, {0, 0}, {1, 1}); break;
  }
}

// With the StretchAll anchors, a min of (10, 10) and a max of (-10, -10) leave a margin of 10 on
// every side.
void SetOffset(engine::RectTransform& source, engine::Vec2 min, engine::Vec2 max) {
  source.SetOffsetMin(min);
  source.SetOffsetMax(max);
}

// Takes the same nine points as the unstretched anchor presets, but leaves the anchors as they
// are.
void SetPivot(engine::RectTransform& source, PivotPresets preset) {
  switch (preset) {
    case PivotPresets::TopLeft: source.SetPivot({0, 1}); break;
    case PivotPresets::TopCenter: source.SetPivot({0.5f, 1}); break;
    case PivotPresets::TopRight: source.SetPivot({1, 1}); break;
    case PivotPresets::MiddleLeft: source.SetPivot({0, 0.5f}); break;
    case PivotPresets::MiddleCenter: source.SetPivot({0.5f, 0.5f}); break;
    case PivotPresets::MiddleRight: source.SetPivot({1, 0.5f}); break;
    case PivotPresets::BottomLeft: source.SetPivot({0, 0}); break;
    case PivotPresets::BottomCenter: source.SetPivot({0.5f, 0}); break;
    case PivotPresets::BottomRight: source.SetPivot({1, 0}); break;
  }
}

}  // namespace RectTransformExtension
