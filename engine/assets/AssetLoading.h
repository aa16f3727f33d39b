#pragma once
// Asynchronous loading of assets by reference. A load completes on a later frame with success
// or failure (completion callbacks run on the main thread, at the start of a frame) and can be
// released. Loading a key that is loaded or still loading is refused: the owner of a reference
// loads it once and releases it before loading it again.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace engine {

struct AssetReference {
  std::string key;
  AssetReference() = default;
  explicit AssetReference(std::string k) : key(std::move(k)) {}
  bool RuntimeKeyIsValid() const { return !key.empty(); }
  const std::string& ToString() const { return key; }
  bool operator==(const AssetReference&) const = default;
};

enum class AsyncStatus { None, Succeeded, Failed };

class AssetLoadOperation final : public AsyncOperation {
 public:
  bool isDone() const override { return status_ != AsyncStatus::None; }
  AsyncStatus Status() const { return status_; }
  const std::shared_ptr<Asset>& Result() const { return result_; }
  const std::string& key() const { return key_; }
  const std::string& error() const { return error_; }
  // False once released.
  bool IsValid() const { return valid_; }
  // Runs when the load finishes (or at once when it already has).
  void OnCompleted(std::function<void(AssetLoadOperation&)> fn);

 private:
  friend class AssetCatalog;
  std::string key_;
  AsyncStatus status_ = AsyncStatus::None;
  std::shared_ptr<Asset> result_;
  std::string error_;
  bool valid_ = true;
  int framesLeft_ = 1;
  std::vector<std::function<void(AssetLoadOperation&)>> callbacks_;
};

using AssetHandle = std::shared_ptr<AssetLoadOperation>;

// The per-engine catalogue of loadable assets and the loads under way.
class AssetCatalog {
 public:
  using Factory = std::function<std::shared_ptr<Asset>()>;

  AssetCatalog();
  ~AssetCatalog();

  void Add(const std::string& key, Factory factory);
  void AddSprite(const Sprite& sprite);
  void AddTemplate(const std::string& key, const std::string& templateKey);
  template <class T>
  void AddObject(const std::string& key, const T* value) {
    Add(key, [key, value] { return std::make_shared<ObjectAsset<T>>(key, value); });
  }
  bool Has(const std::string& key) const { return factories_.count(key) != 0; }

  // Starts a load; nullptr (and an error in the log) when the key is loaded or loading.
  AssetHandle LoadAssetAsync(const AssetReference& ref);
  // Whether the reference has a load that is under way or done and not released.
  bool HasLiveOperation(const AssetReference& ref) const;
  void Release(const AssetHandle& handle);

  // Synchronous load by name ("resources"); nullptr when the name is unknown.
  std::shared_ptr<Asset> LoadResource(const std::string& key);

  // Frames a load takes (at least 1). Tests may make keys fail.
  void SetLoadFrames(int frames) { loadFrames_ = frames < 1 ? 1 : frames; }
  void SetFailing(const std::string& key, bool failing);

 private:
  void Advance();
  std::map<std::string, Factory> factories_;
  std::map<std::string, std::weak_ptr<AssetLoadOperation>> live_;
  std::vector<AssetHandle> pending_;
  std::map<std::string, bool> failing_;
  int loadFrames_ = 1;
  int hook_ = 0;
};

// The catalogue of the current engine.
AssetCatalog& Assets();

}  // namespace engine
