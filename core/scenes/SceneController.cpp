/*
 * Takes the game from the bare management scene to the loaded game room. Initialize adds the
 * loading scene and shows its bar, then LoadGameRoomScene picks a world, waits for its assets and
 * adds the room. A missing world or a failed asset ends the routine early with the error text on
 * the screen. The loading controller may be missing, and then the same steps run without a
 * display.
 */
#include "core/scenes/SceneController.h"

#include <algorithm>
#include <stdexcept>

#include "core/assets/AssetLoader.h"
#include "core/assets/WorldLoader.h"
#include "core/database/GameData.h"
#include "core/save/UserPreferences.h"
#include "core/scenes/GameRoomScene.h"
#include "core/scenes/LoadingController.h"
#include "core/scenes/SceneManagement.h"
#include "engine/core/Engine.h"

namespace Game {

engine::Routine SceneController::Initialize() {
  auto& scenes = engine::Engine::Current().scenes;
  co_await scenes.LoadSceneAsync(Scenes::LoadingScene::sceneName, engine::LoadSceneMode::Additive);
  // Looked up only after the load, because building the loading scene is what creates the
  // controller.
  LoadingController* loading = LoadingController::Instance();
  if (loading) {
    loading->EnsureCreation();
    loading->ShowLoading(LoadingController::LoadingType::ProgressBar);
  }
  co_await LoadGameRoomScene();
}

const Worlds::World* SceneController::ChooseWorld(const GameWindow::DatabaseReferences* root) {
  // Covers a missing database, a missing container and an empty list, so front() below has an item
  // to return.
  if (!root || !root->WorldsContainer() || root->WorldsContainer()->Items.empty()) return nullptr;
  const auto& worlds = root->WorldsContainer()->Items;
  const PlayerData& player = *UserPreferences::Instance()->playerData();
  const Worlds::World* saved = player._IsWorldConfigured ? player.GetCurrentWorld(root) : nullptr;
  // A saved world the content no longer has is replaced by the first one when the game room
  // re-reads the saves; its assets are the ones to load.
  return saved ? saved : worlds.front();
}

// Maps the load onto the middle of the bar: 0 gives 0.3, 0.5 gives 0.55 and 0.9 gives 0.75. The
// cap holds it there when progress reaches 1, which would otherwise give 0.8.
float SceneController::HeldLoadFill(float progress) { return std::min(progress * 0.5f + 0.3f, 0.75f); }

engine::Routine SceneController::LoadGameRoomScene() {
  const GameWindow::DatabaseReferences* root = GameData::Instance()->DatabaseReferences;
  const Worlds::World* world = ChooseWorld(root);
  LoadingController* loading = LoadingController::Instance();
  if (!world) {
    engine::Log::Error("The game cannot start: the configuration has no world to play");
    if (loading) loading->ShowLoadingFailed();
    engine::Application::QuitWithError();  // broken content; the log says what to mend
    co_return;
  }
  WorldLoader::Instance()->LoadWorld(world, root);

  // A failed load also ends the wait; without that test, one asset that never arrives would keep
  // it going forever.
  co_await engine::WaitUntil([] {
    AssetLoader* assets = AssetLoader::Instance();
    WorldLoader* worlds = WorldLoader::Instance();
    if (!assets || !worlds) return false;  // shutting down
    return (worlds->worldLoaded() && assets->allAssetsLoaded()) || !assets->failedLoads().empty();
  });
  if (!AssetLoader::Instance()->failedLoads().empty()) {
    // Staying behind a full bar would look like a hang; say what is missing instead.
    const FailedAssetLoad& failed = AssetLoader::Instance()->failedLoads().front();
    engine::Log::Error("The game cannot start: the world's asset " + failed.assetReference.ToString() +
                       " (asset id " + failed.assetId + ") did not load");
    // Unlike the missing world above, this does not quit, so the player can read the message.
    if (loading) loading->ShowLoadingFailed();
    co_return;
  }

  if (loading) loading->SetProgressBarFill(0.3f);
  auto& scenes = engine::Engine::Current().scenes;
  auto op = scenes.LoadSceneAsync(Scenes::GameRoomScene::sceneName, engine::LoadSceneMode::Additive);
  // The room is held back until the loop sees a progress of at least 0.9 and lets it activate.
  op->allowSceneActivation = false;
  while (!op->isDone()) {
    if (op->progress() >= 0.9f) op->allowSceneActivation = true;
    if (loading) loading->SetProgressBarFill(HeldLoadFill(op->progress()));
    // Twice the bar's 0.1 second tween, so one step can finish before the next begins.
    co_await engine::WaitForSeconds(0.2f);
  }
  // Above the loop's cap of 0.75, so the bar still moves forward, and short of 1 to leave room for
  // the game manager's set-up.
  if (loading) loading->SetProgressBarFill(0.8f);
  // The room was added beside the open scenes, so it is made the active one explicitly, once its
  // load is done.
  scenes.SetActiveScene(scenes.GetSceneByName(Scenes::GameRoomScene::sceneName));
}

void SceneController::LoadScene(const std::string&) {
  throw std::logic_error("Loading scenes is not supported yet!");
}

}  // namespace Game
