#pragma once
// Anchor and pivot presets for interface rectangles, as the layout tools name them.
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"

enum class AnchorPresets : int {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  BottomLeft = 6,
  BottonCenter = 7,
  BottomRight = 8,
  BottomStretch = 9,
  VertStretchLeft = 10,
  VertStretchRight = 11,
  VertStretchCenter = 12,
  HorStretchTop = 13,
  HorStretchMiddle = 14,
  HorStretchBottom = 15,
  StretchAll = 16,
};

enum class PivotPresets : int {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  BottomLeft = 6,
  BottomCenter = 7,
  BottomRight = 8,
};

namespace RectTransformExtension {

// Moves the rectangle to (offsetX, offsetY) from its anchors, then sets the anchors the preset
// names. BottomStretch only moves it: its anchors stay as they were.
void SetAnchor(engine::RectTransform& source, AnchorPresets allign, int offsetX = 0, int offsetY = 0);
// Sets the lower-left and upper-right offsets from the anchors.
void SetOffset(engine::RectTransform& source, engine::Vec2 min, engine::Vec2 max);
void SetPivot(engine::RectTransform& source, PivotPresets preset);

}  // namespace RectTransformExtension
