#pragma once
// A pair for components that must wait until their assets are in before they start: each
// LoadingAssets registers with the controller when created and leaves it a frame later; its
// OnStart runs once the controller's list is empty.
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "engine/assets/Asset.h"
#include "engine/core/Routine.h"

class LoadingAssets;

class LoadingAssetsController : public Singleton<LoadingAssetsController> {
 public:
  const std::vector<engine::Ref<LoadingAssets>>& loadingAssets() const { return _loadingAssets; }
  bool loadComplete() const { return _loadingAssets.empty(); }
  void AddAssetLoader(LoadingAssets* loader);
  // When the last loader leaves, HideLoadingScreen starts.
  void RemoveAssetLoader(LoadingAssets* loader);
  // Waits until every asset load is done; the base does nothing more.
  virtual engine::Routine HideLoadingScreen();

 private:
  std::vector<engine::Ref<LoadingAssets>> _loadingAssets;
};

class LoadingAssets : public engine::Component {
 public:
  void Awake() override;
  void Start() override;

 protected:
  virtual void OnStart() {}
  virtual engine::Routine WaitForAssetLoad();
  virtual void LoadReferences();
  virtual void GetLoadedAsset(std::shared_ptr<engine::Asset> asset) {}

 private:
  engine::Routine StartWhenLoaded();
};
