#pragma once
// SceneManagement: the scene that stays open for the whole run; it hands the start-up over to
// the scene controller.
#include <string>
#include <vector>

#include "core/scenes/BaseScene.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace Game::Scenes {

class SceneManagement : public BaseScene {
 public:
  static inline const std::string sceneName = "SceneManagement";

  std::vector<engine::Scene*> _loadedScenes;
  bool _initialized = false;

  void Start() override;
  engine::Routine Initialize();
};

class LoadingScene : public BaseScene {
 public:
  static inline const std::string sceneName = "LoadingScene";
};

}  // namespace Game::Scenes
