#pragma once
// UILoadingScreen: a self-contained loading screen that loads one scene alone, shows the
// progress in per cent and fades out once the game clock has asked for network time.
#include "core/scenes/SceneReference.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace UI {

class UILoadingScreen : public engine::Component {
 public:
  float hideDelay = 0.5f;
  engine::Ref<engine::Image> background;
  engine::Ref<engine::Image> fillBackground;
  engine::Ref<engine::Image> fill;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Text> text;
  float fadeTime = 0;
  SceneReference sceneToLoadName;

  void Awake() override;
  void Start() override;

 private:
  engine::Routine LoadRoutine();
};

}  // namespace UI
