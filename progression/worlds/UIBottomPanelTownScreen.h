#pragma once
// UIBottomPanelTownScreen: the strip under the town with the current world's name and how much
// of its town is built. It follows a new world and every piece of furniture revealed.
#include "core/EventTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UIBottomPanelTownScreen : public engine::Component {
 public:
  engine::Ref<engine::Text> worldTitle;
  engine::Ref<engine::Text> progressText;
  engine::Ref<engine::Text> progressTextOutline;
  engine::Ref<engine::Image> barFill;

  void Start() override;
  void OnDestroy() override;

  // Once network time is valid: the world's name and the bar.
  void Setup();
  // The town's progress as "acquired/total" and a filled bar.
  void SetBar(FurnitureInTown* shown = nullptr);

 private:
  void OnWorldChanged() { Setup(); }
  bool subscribed_ = false;
};
