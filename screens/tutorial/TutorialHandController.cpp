/*
 * Mirrors the hand's picture by negating its offset and its scale on one axis together, so the
 * fingertip keeps its point; a second flip on that axis restores it.
 */
#include "screens/tutorial/TutorialHandController.h"

namespace {

void Mirror(engine::Image* image, bool x) {
  if (!image) return;
  auto* rect = image->rectTransform();
  engine::Vec2 at = rect->anchoredPosition();
  engine::Vec3 scale = rect->localScale();
  (x ? at.x : at.y) = -(x ? at.x : at.y);
  (x ? scale.x : scale.y) = -(x ? scale.x : scale.y);
  rect->SetAnchoredPosition(at);
  rect->SetLocalScale(scale);
}

}  // namespace

void TutorialHandController::FlipX() { Mirror(_handImage.get(), true); }

void TutorialHandController::FlipY() { Mirror(_handImage.get(), false); }
