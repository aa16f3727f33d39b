#pragma once
// Launcher: the first scene's component. Sets the display and input settings, creates the core
// managers in their fixed order and replaces the first scene with "SceneManagement".
#include "core/scenes/BaseScene.h"
#include "engine/core/Routine.h"

namespace Game::Scenes {

class Launcher : public BaseScene {
 public:
  void Start() override;
  engine::Routine Initialize();
  engine::Routine MoveForward();
};

}  // namespace Game::Scenes
