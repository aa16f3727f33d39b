#pragma once
// SceneChangePanel: a panel that fades in or out over the scene on unscaled time.
#include "engine/core/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

class SceneChangePanel : public engine::Component {
 public:
  static inline engine::Ref<SceneChangePanel> Instance;

  float _fadeTime = 0.5f;
  float _hideDelay = 0.5f;
  engine::Ref<engine::Image> _fillImage;
  engine::Ref<engine::CanvasGroup> _canvasGroup;

  void Awake() override { Instance = this; }
  bool fadeCompleted() const { return fadeCompleted_; }
  void ShowloadingScreen(bool show, bool instant);

 private:
  bool fadeCompleted_ = true;
};
