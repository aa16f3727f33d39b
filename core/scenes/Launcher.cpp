/*
 * Runs the start-up in one routine that Start sets going: device settings first, then the
 * managers, and the scene load last.
 */
#include "core/scenes/Launcher.h"

#include "core/StartupHooks.h"
#include "core/assets/AssetLoader.h"
#include "core/assets/WorldLoader.h"
#include "core/database/GameData.h"
#include "core/save/UserPreferences.h"
#include "core/scenes/SceneManagement.h"
#include "engine/core/Engine.h"

namespace Game::Scenes {

void Launcher::Start() { StartRoutine(Initialize()); }

engine::Routine Launcher::Initialize() {
  auto& app = engine::Engine::Current().app;
  app.multiTouchEnabled = false;
  app.vSyncCount = 0;
  app.targetFrameRate = 120;
  app.sleepTimeout = engine::SleepTimeout::NeverSleep;

  // SceneController, which runs after the scene change, reads the game data, the preferences and
  // both loaders, so they are asked for before the load.
  GameData::Instance()->EnsureCreation();
  UserPreferences::Instance()->EnsureCreation();
  AssetLoader::Instance()->EnsureCreation();
  WorldLoader::Instance()->EnsureCreation();
  // These two managers are reached through hooks, so the launcher needs no header of theirs.
  StartupHooks::Call(StartupHooks::Get().ensureDailyQuestManager);
  StartupHooks::Call(StartupHooks::Get().ensureShopController);

  co_await MoveForward();
}

engine::Routine Launcher::MoveForward() {
  co_await engine::Engine::Current().scenes.LoadSceneAsync(SceneManagement::sceneName, engine::LoadSceneMode::Single);
}

}  // namespace Game::Scenes
