/*
 * Takes the scene's own camera out of use on Awake: either its whole game object is destroyed or
 * only the camera is disabled.
 */
#include "core/scenes/BaseScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Game::Scenes {

void BaseScene::Awake() {
  engine::Camera* camera = sceneCamera.get();
  if (!camera) return;
  if (discardSceneCamera) {
    engine::Object::Destroy(camera->gameObject());
  } else {
    camera->SetEnabled(false);
  }
}

}  // namespace Game::Scenes
