/*
 * Compares the screen's width over height with the reference every frame, so a resize or rotation
 * is picked up, and matches the scaler wholly to height or width.
 */
#include "core/ui/CanvasScalerApsectRatioHelper.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Screen.h"

void CanvasScalerApsectRatioHelper::Check() {
  if (!canvasScaler) canvasScaler = GetComponent<engine::CanvasScaler>();
  auto* scaler = canvasScaler.get();
  if (!scaler || engine::Screen::height() == 0) return;
  const float ratio = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
  // 1080 by 1920 is exactly 0.5625 and matches width; 1536 by 2048 is 0.75 and matches height.
  bool matchHeight = ratio > kReferenceRatio;
  if (inverseScale) matchHeight = !matchHeight;
  scaler->SetMatchWidthOrHeight(matchHeight ? 1.0f : 0.0f);
}
