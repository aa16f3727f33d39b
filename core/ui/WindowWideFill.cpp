#include "core/ui/WindowWideFill.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

void WindowWideFill::Apply() {
  auto* rect = transform()->As<engine::RectTransform>();
  engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
  engine::Transform* parent = rect ? rect->parent() : nullptr;
  if (!canvas || !parent) return;
  canvas = canvas->rootCanvas();
  const float scale = canvas->scaleFactor();
  if (!(scale > 0)) return;
  // What the window has beyond the column on each side, in the canvas's units, then in the
  // parent's (a parent scaled within the canvas stretches it as much).
  float side = (static_cast<float>(engine::Screen::width()) - canvas->LayoutScreenWidth()) / 2 / scale;
  const float canvasScale = canvas->transform()->lossyScale().x, parentScale = parent->lossyScale().x;
  if (canvasScale > 0 && parentScale > 0) side *= canvasScale / parentScale;
  if (side < 0) side = 0;
  const engine::Vec2 min = rect->offsetMin(), max = rect->offsetMax();
  if (min.x != -side) rect->SetOffsetMin({-side, min.y});
  if (max.x != side) rect->SetOffsetMax({side, max.y});
}
