#include "app/GameScenes.h"

namespace app {

void RegisterGameScenes(engine::Engine& eng) {
  // The first scene; the game's start-up arrives with the launcher.
  eng.scenes.Register("Launcher", [](engine::Scene&) {
    engine::GameObject::Create("Launcher");
    engine::Log::Info("Lanternfield started");
  });
}

}  // namespace app
