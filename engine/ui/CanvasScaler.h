#pragma once
// CanvasScaler: sets its canvas's scale factor, so a layout made for the reference resolution
// fits the screen. With ScaleWithScreenSize the factor blends the width and the height ratios
// (logarithmically, as `matchWidthOrHeight` goes from 0, width, to 1, height). With a maximum
// aspect, a screen wider than it counts only as wide as that aspect at its height, and the
// canvas keeps a centred column of it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

  ScaleMode uiScaleMode() const { return mode_; }
  void SetUiScaleMode(ScaleMode m) { mode_ = m; Handle(); }
  Vec2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vec2 r) { referenceResolution_ = r; Handle(); }
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float m) { match_ = Clamp01(m); Handle(); }
  // Width over height; 0: none.
  float maxAspect() const { return maxAspect_; }
  void SetMaxAspect(float widthOverHeight) { maxAspect_ = widthOverHeight > 0 ? widthOverHeight : 0; Handle(); }
  // The factor used by ConstantPixelSize.
  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float s) { scaleFactor_ = s; Handle(); }

  // The factor for the current screen under the current settings.
  float ComputeScaleFactor() const;
  // Applies it to the canvas on this object.
  void Handle();

  void OnEnable() override { Handle(); }
  void Update() override { Handle(); }

 private:
  ScaleMode mode_ = ScaleMode::ConstantPixelSize;
  Vec2 referenceResolution_{800, 600};
  float match_ = 0;
  float maxAspect_ = 0;
  float scaleFactor_ = 1;
};

}  // namespace engine
