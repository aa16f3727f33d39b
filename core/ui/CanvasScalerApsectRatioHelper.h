#pragma once
// CanvasScalerApsectRatioHelper: screens wider than 9:16 fit the layout by its height, narrower
// ones by its width (or the other way round with inverseScale), so nothing is cut off.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasScaler.h"

class CanvasScalerApsectRatioHelper : public engine::Component {
 public:
  static constexpr float kReferenceRatio = 0.5625f;  // 9:16

  bool inverseScale = false;
  engine::Ref<engine::CanvasScaler> canvasScaler;

  void Awake() override { Check(); }
  void Update() override { Check(); }

 private:
  void Check();
};
