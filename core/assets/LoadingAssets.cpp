/*
 * Holds back OnStart until every registered LoadingAssets has left the controller's list. Awake
 * registers the component and schedules its removal for the next frame, while Start launches a
 * routine that polls the list. The list itself does not track asset loads; only HideLoadingScreen
 * asks AssetLoader about those.
 */
#include "core/assets/LoadingAssets.h"

#include <algorithm>

#include "core/assets/AssetLoader.h"

void LoadingAssetsController::AddAssetLoader(LoadingAssets* loader) { _loadingAssets.emplace_back(loader); }

void LoadingAssetsController::RemoveAssetLoader(LoadingAssets* loader) {
  auto it = std::find_if(_loadingAssets.begin(), _loadingAssets.end(),
                         [loader](const engine::Ref<LoadingAssets>& r) { return r.get() == loader; });
  // An unknown loader returns here, so it cannot start HideLoadingScreen on a list that was
  // already empty.
  if (it == _loadingAssets.end()) return;
  _loadingAssets.erase(it);
  if (_loadingAssets.empty()) StartRoutine(HideLoadingScreen());
}

engine::Routine LoadingAssetsController::HideLoadingScreen() {
  co_await engine::WaitUntil([] {
    // Instance() returns null once the application is quitting; counting that as done keeps the
    // routine from waiting for ever.
    AssetLoader* loader = AssetLoader::Instance();
    return !loader || loader->allAssetsLoaded();
  });
}

void LoadingAssets::Awake() {
  // Registration must come before the routine that undoes it. An override of LoadReferences that
  // skips the base leaves the component unregistered, and its later removal then finds nothing.
  LoadReferences();
  StartRoutine(WaitForAssetLoad());
}

void LoadingAssets::Start() { StartRoutine(StartWhenLoaded()); }

void LoadingAssets::LoadReferences() {
  if (auto* controller = LoadingAssetsController::Instance()) controller->AddAssetLoader(this);
}

engine::Routine LoadingAssets::WaitForAssetLoad() {
  co_await engine::NextFrame();
  if (auto* controller = LoadingAssetsController::Instance()) controller->RemoveAssetLoader(this);
}

engine::Routine LoadingAssets::StartWhenLoaded() {
  // OnStart waits for all registered components, not just this one, and a missing controller
  // counts as complete.
  co_await engine::WaitUntil([] {
    auto* controller = LoadingAssetsController::Instance();
    return !controller || controller->loadComplete();
  });
  OnStart();
}
