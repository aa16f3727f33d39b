#pragma once
// BaseScene: the root component of every scene. Scenes are added on top of each other, so a
// scene's own camera is switched off (or thrown away) as it is created; "SceneManagement" turns
// its camera on again and renders for all of them.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Camera.h"

namespace Game::Scenes {

class BaseScene : public engine::Component {
 public:
  engine::Ref<engine::Camera> sceneCamera;
  bool discardSceneCamera = false;

  void Awake() override;
};

}  // namespace Game::Scenes
