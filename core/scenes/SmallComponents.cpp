/*
 * Three one-step actions: load scene 0 alone, set the frame rate to 60, and destroy the parent of
 * a destroyed child.
 */
#include "core/scenes/SmallComponents.h"

#include "engine/core/Engine.h"

void RestartButton::OnButtonClicked() { engine::Engine::Current().scenes.LoadScene(0, engine::LoadSceneMode::Single); }

void FPSUnlock::Awake() {
  auto& app = engine::Engine::Current().app;
  app.targetFrameRate = 60;
  app.vSyncCount = 0;
}

namespace Game::Utility {

void DestroyParent::OnDestroy() {
  // An object at the root has no parent, and then nothing more is destroyed.
  if (engine::Transform* parent = transform()->parent()) engine::Object::Destroy(parent->gameObject());
}

}  // namespace Game::Utility
