#pragma once
// AssetLoader: starts loads by reference, keeps the pending handles and the loaded objects, and
// hands each finished asset to the caller that asked for it. A load that fails is tried again a
// few times; after the last try it is reported in failedLoads() so start-up can say so instead of
// waiting for ever.
#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/assets/IAssetCaller.h"
#include "engine/assets/AssetLoading.h"

struct LoadedSceneObject {
  engine::AssetHandle handle;
  engine::AssetReference assetReference;
  std::shared_ptr<engine::Asset> asset;
};

struct FailedAssetLoad {
  engine::AssetReference assetReference;
  std::string assetId;
  std::string error;
};

class AssetLoader : public Singleton<AssetLoader> {
 public:
  static constexpr int kLoadAttempts = 3;

  std::vector<LoadedSceneObject> loadedObjects;
  std::vector<engine::AssetHandle> loadingHandles;

  // True when a load was started; false (with a warning) when the reference already has a live
  // load. `onStarted` runs before this returns when the load was started.
  bool LoadAsset(IAssetCaller& caller, const engine::AssetReference& reference, const std::string& assetID,
                 const std::function<void()>& onStarted = {});
  bool allAssetsLoaded() const { return loadingHandles.empty(); }
  // Releases every loaded asset; loads under way go on.
  void ClearLoadedAssets();
  // Drops the loads under way: their completions are released and reach no one. A world switch
  // calls it so that an earlier world's late assets never land in the new one.
  void ReleasePendingLoads();
  // Loads that failed every attempt, oldest first.
  const std::vector<FailedAssetLoad>& failedLoads() const { return failed_; }

 private:
  void Start(IAssetCaller& caller, const engine::AssetReference& reference, const std::string& assetID, int attempt);
  std::vector<FailedAssetLoad> failed_;
  int generation_ = 0;
};
