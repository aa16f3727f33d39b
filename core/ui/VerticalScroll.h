#pragma once
// VerticalScroll: an endless backdrop of two images sliding down while animating; the one that
// has left the bottom is put back on top of the other.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class VerticalScroll : public engine::Component {
 public:
  // How much the two images overlap where they meet, so no seam shows.
  static constexpr float kOverlap = 190;

  engine::Ref<engine::RectTransform> firstImage;
  engine::Ref<engine::RectTransform> secondImage;
  float scrollSpeed = 0;
  bool is_animating = false;
  engine::Vec3 originalSkyPosition;

  void startAnimating() { is_animating = true; }
  void stopAnimating() { is_animating = false; }
  void toggleIsAnimating() { is_animating = !is_animating; }

  void Start() override;
  void Update() override;
};
