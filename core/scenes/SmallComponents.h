#pragma once
// Small scene components: a restart button, a frame-rate override and a child that takes its
// parent with it when destroyed.
#include "engine/core/Component.h"

class RestartButton : public engine::Component {
 public:
  // Runs the start-up again from the first scene. Reloading only the active scene would leave
  // the loading screen and scene management behind, unwired.
  void OnButtonClicked();
};

class FPSUnlock : public engine::Component {
 public:
  void Awake() override;
};

namespace Game::Utility {

class DestroyParent : public engine::Component {
 public:
  void OnDestroy() override;
};

}  // namespace Game::Utility
