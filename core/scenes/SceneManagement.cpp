/*
 * Start sets a routine going that switches on the scene's camera, if there is one, and then waits
 * for the scene controller's whole start-up.
 */
#include "core/scenes/SceneManagement.h"

#include "core/scenes/SceneController.h"

namespace Game::Scenes {

void SceneManagement::Start() { StartRoutine(Initialize()); }

engine::Routine SceneManagement::Initialize() {
  if (_initialized) co_return;
  if (engine::Camera* camera = sceneCamera.get()) camera->SetEnabled(true);
  co_await SceneController::Instance()->Initialize();
}

}  // namespace Game::Scenes
