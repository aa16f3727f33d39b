/*
 * Works out a scale factor from the screen and hands it, with the maximum aspect, to the canvas on
 * the same object, after every setter and in every Update.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor() const {
  if (mode_ == ScaleMode::ConstantPixelSize) return scaleFactor_ > 0 ? scaleFactor_ : 1;
  if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0) return 1;
  float width = static_cast<float>(Screen::width());
  const float height = static_cast<float>(Screen::height());
  // The same narrowing as Canvas::LayoutScreenWidth, so factor and column agree.
  if (maxAspect_ > 0 && width > height * maxAspect_) width = height * maxAspect_;
  float logW = std::log2(width / referenceResolution_.x);
  float logH = std::log2(static_cast<float>(Screen::height()) / referenceResolution_.y);
  // Width ratio 2, height ratio 1 and match 0.5 give 2 to the power 0.5, about 1.41.
  return std::exp2(Lerp(logW, logH, match_));
}

void CanvasScaler::Handle() {
  if (!gameObject()) return;
  if (auto* c = GetComponent<Canvas>()) {
    c->SetMaxAspect(maxAspect_);
    c->SetScaleFactor(ComputeScaleFactor());
  }
}

}  // namespace engine
