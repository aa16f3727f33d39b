/*
 * Loads assets by key over frames: a request creates an operation, the Input stage hook counts it
 * down, and the factory registered for the key then builds the result. The pending list keeps an
 * operation alive until it finishes or is found released, while the live table holds weak
 * references and serves to refuse a second load of a key still in use. Completion callbacks run
 * after the whole pending pass.
 */
#include "engine/assets/AssetLoading.h"

#include "engine/core/Engine.h"

namespace engine {

GameObject* TemplateAsset::Instantiate(Transform* parent) const {
  // The qualifier is needed: inside this class the plain name finds the member itself.
  return engine::Instantiate(templateKey_, parent);
}

void AssetLoadOperation::OnCompleted(std::function<void(AssetLoadOperation&)> fn) {
  if (isDone()) {
    fn(*this);
  } else {
    callbacks_.push_back(std::move(fn));
  }
}

AssetCatalog::AssetCatalog() {
  hook_ = Engine::Current().AddStageHook(FrameStage::Input, [this] { Advance(); });
}

AssetCatalog::~AssetCatalog() {
  // The hook captures this, so it must not outlive the catalogue; at shutdown there may be no
  // engine left to remove it from.
  if (Engine* e = Engine::CurrentOrNull()) e->RemoveStageHook(hook_);
}

void AssetCatalog::Add(const std::string& key, Factory factory) { factories_[key] = std::move(factory); }

void AssetCatalog::AddSprite(const Sprite& sprite) {
  auto shared = std::make_shared<const Sprite>(sprite);
  Add(sprite.key, [shared] { return std::make_shared<SpriteAsset>(shared->key, shared); });
}

void AssetCatalog::AddTemplate(const std::string& key, const std::string& templateKey) {
  Add(key, [key, templateKey] { return std::make_shared<TemplateAsset>(key, templateKey); });
}

bool AssetCatalog::HasLiveOperation(const AssetReference& ref) const {
  auto it = live_.find(ref.key);
  if (it == live_.end()) return false;
  auto op = it->second.lock();
  return op && op->IsValid();
}

AssetHandle AssetCatalog::LoadAssetAsync(const AssetReference& ref) {
  if (HasLiveOperation(ref)) {
    Log::Error("Attempting to load the asset reference '" + ref.key +
               "' that has already been loaded; release it first");
    return nullptr;
  }
  auto op = std::make_shared<AssetLoadOperation>();
  op->key_ = ref.key;
  op->framesLeft_ = loadFrames_;
  live_[ref.key] = op;
  pending_.push_back(op);
  return op;
}

void AssetCatalog::Release(const AssetHandle& handle) {
  if (!handle || !handle->valid_) return;
  // A load still pending is dropped, its callbacks unrun, when Advance next reaches it.
  handle->valid_ = false;
  handle->result_.reset();
  auto it = live_.find(handle->key_);
  if (it != live_.end() && it->second.lock() == handle) live_.erase(it);
}

// Runs the factory at once on each call, outside the live table and the pending list; the failing
// marks are not consulted.
std::shared_ptr<Asset> AssetCatalog::LoadResource(const std::string& key) {
  auto it = factories_.find(key);
  return it == factories_.end() ? nullptr : it->second();
}

void AssetCatalog::SetFailing(const std::string& key, bool failing) { failing_[key] = failing; }

void AssetCatalog::Advance() {
  if (pending_.empty()) return;
  std::vector<AssetHandle> finished;
  for (auto it = pending_.begin(); it != pending_.end();) {
    AssetHandle op = *it;
    if (!op->valid_) {  // released while loading: drop it quietly
      it = pending_.erase(it);
      continue;
    }
    // An operation with 2 frames left waits one pass and finishes on the second; 0 or 1 finishes
    // on the first.
    if (--op->framesLeft_ > 0) {
      ++it;
      continue;
    }
    auto f = factories_.find(op->key_);
    if (failing_[op->key_] || f == factories_.end()) {
      op->status_ = AsyncStatus::Failed;
      op->error_ = f == factories_.end() ? "no asset has the key '" + op->key_ + "'"
                                         : "loading '" + op->key_ + "' failed";
    } else {
      try {
        op->result_ = f->second();
        op->status_ = op->result_ ? AsyncStatus::Succeeded : AsyncStatus::Failed;
        if (!op->result_) op->error_ = "loading '" + op->key_ + "' gave nothing";
      } catch (const std::exception& ex) {
        op->status_ = AsyncStatus::Failed;
        op->error_ = "loading '" + op->key_ + "' failed: " + ex.what();
      }
    }
    finished.push_back(op);
    it = pending_.erase(it);
  }
  // A callback may request another load, which appends to the pending list and could invalidate
  // the iterator if run inside the loop above.
  for (auto& op : finished) {
    auto callbacks = std::move(op->callbacks_);
    for (auto& cb : callbacks) {
      try {
        cb(*op);
      } catch (const std::exception& ex) {
        Log::Error("Exception in the completion of asset '" + op->key_ + "': " + ex.what());
      }
    }
  }
}

AssetCatalog& Assets() { return Engine::Current().Service<AssetCatalog>(); }

}  // namespace engine
