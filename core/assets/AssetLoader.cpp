/*
 * Runs asynchronous loads and sorts their handles into two lists: loadingHandles while a load is
 * pending and loadedObjects once it succeeds. LoadAsset refuses duplicates and calls Start, whose
 * completion handler delivers the asset, retries or records a final failure. A generation number
 * ties each completion to the period in which it began, so ReleasePendingLoads can disown
 * everything started earlier.
 */
#include "core/assets/AssetLoader.h"

#include <algorithm>

bool AssetLoader::LoadAsset(IAssetCaller& caller, const engine::AssetReference& reference, const std::string& assetID,
                            const std::function<void()>& onStarted) {
  if (engine::Assets().HasLiveOperation(reference)) {
    engine::Log::Warning("Asset refference not working: " + reference.ToString() + ", asset id: " + assetID +
                         " [IGNORE: Seems to prevent loading same asset twice]");
    return false;
  }
  Start(caller, reference, assetID, 1);
  if (onStarted) onStarted();
  return true;
}

// Makes one attempt; the completion handler calls it again with the next attempt number, bypassing
// LoadAsset's duplicate check and onStarted.
void AssetLoader::Start(IAssetCaller& caller, const engine::AssetReference& reference, const std::string& assetID,
                        int attempt) {
  engine::AssetHandle started = engine::Assets().LoadAssetAsync(reference);
  if (!started) return;
  loadingHandles.push_back(started);
  // The caller is a component of a persistent manager; a Ref notices when it is gone.
  engine::Ref<engine::Component> guard(dynamic_cast<engine::Component*>(&caller));
  // Tells a caller that never was a component from one since destroyed, as both leave guard empty.
  // A caller that is not a component gets no such check and must outlive its load.
  const bool guarded = guard.get() != nullptr;
  engine::Ref<AssetLoader> self(this);
  const int generation = generation_;
  std::weak_ptr<engine::AssetLoadOperation> weak = started;  // the handle must not own itself
  started->OnCompleted([self, guard, guarded, &caller, reference, assetID, attempt, generation,
                       weak](engine::AssetLoadOperation& op) {
    engine::AssetHandle handle = weak.lock();
    if (!handle) return;
    AssetLoader* me = self.get();
    // A load begun at generation 0 finds 1 after one ReleasePendingLoads, so its result is neither
    // stored nor delivered.
    if (!me || generation != me->generation_) {
      engine::Assets().Release(handle);
      return;
    }
    if (op.Status() != engine::AsyncStatus::Succeeded) {
      auto& pending = me->loadingHandles;
      pending.erase(std::remove(pending.begin(), pending.end(), handle), pending.end());
      engine::Assets().Release(handle);
      // With kLoadAttempts at 3, failures of attempts 1 and 2 start another try and the third is
      // final. A destroyed caller ends the retries early.
      if (attempt < kLoadAttempts) {
        engine::Log::Warning("Loading asset " + reference.ToString() + " (asset id " + assetID + ") failed: " +
                             op.error() + "; trying again");
        if (!guarded || guard) me->Start(caller, reference, assetID, attempt + 1);
        return;
      }
      engine::Log::Error("Could not load asset " + reference.ToString() + " (asset id " + assetID + ") after " +
                         std::to_string(kLoadAttempts) + " attempts: " + op.error());
      me->failed_.push_back({reference, assetID, op.error()});
      // Kept as pending: whoever waits for every asset must see that one never came.
      me->loadingHandles.push_back(handle);
      return;
    }
    // The asset is recorded and its handle leaves the pending list before the caller hears of it,
    // so a caller that checks allAssetsLoaded() in its callback no longer counts this load.
    me->loadedObjects.push_back({handle, reference, op.Result()});
    auto& pending = me->loadingHandles;
    pending.erase(std::remove(pending.begin(), pending.end(), handle), pending.end());
    if (!guarded || guard) caller.GetLoadedAsset(op.Result(), assetID);
  });
}

void AssetLoader::ClearLoadedAssets() {
  for (auto& loaded : loadedObjects) engine::Assets().Release(loaded.handle);
  loadedObjects.clear();
}

// Handles of loads that failed for good also sit in loadingHandles, so this call is what lets
// allAssetsLoaded() become true again after such a failure.
void AssetLoader::ReleasePendingLoads() {
  ++generation_;
  for (auto& handle : loadingHandles) engine::Assets().Release(handle);
  loadingHandles.clear();
  failed_.clear();
}
