/*
 * Finds an item's sprite in steps: the icon it already holds, a load by key, or an asynchronous
 * load. Begin fills either sprite_ or _loadingIconHandle, Done and Sprite read whichever was
 * filled, and Release clears both.
 */
#include "screens/collection/ItemIconLoad.h"

#include "core/database/content/Item.h"

namespace Collection {

namespace {

engine::SpritePtr SpriteOf(const std::shared_ptr<engine::Asset>& asset) {
  auto* sprite = dynamic_cast<engine::SpriteAsset*>(asset.get());
  return sprite ? sprite->sprite() : nullptr;
}

}  // namespace

engine::SpritePtr ItemIconLoad::IconNow(const ::Item* item) {
  if (!item) return nullptr;
  if (engine::SpritePtr icon = item->Icon()) return icon;
  return SpriteOf(engine::Assets().LoadResource(item->iconReference.key));
}

bool ItemIconLoad::Begin(const ::Item* item) {
  // Comes first so that a reused slot drops its old load before it takes a new one.
  Release();
  sprite_ = item ? item->Icon() : nullptr;
  // A null item or an invalid key also counts as finished; Sprite() then returns null.
  if (sprite_ || !item || !item->iconReference.RuntimeKeyIsValid()) return true;
  if (engine::Assets().HasLiveOperation(item->iconReference)) {
    // Someone else holds this icon's load (another slot, the world loader): a second load would
    // be refused, so take the picture by name at once.
    sprite_ = IconNow(item);
    return true;
  }
  _loadingIconHandle = engine::Assets().LoadAssetAsync(item->iconReference);
  // Without a handle there is nothing to wait for.
  return _loadingIconHandle == nullptr;
}

bool ItemIconLoad::Done() const { return !_loadingIconHandle || _loadingIconHandle->isDone(); }

engine::SpritePtr ItemIconLoad::Sprite() const {
  if (sprite_) return sprite_;
  if (_loadingIconHandle && _loadingIconHandle->Status() == engine::AsyncStatus::Succeeded)
    return SpriteOf(_loadingIconHandle->Result());
  return nullptr;
}

void ItemIconLoad::Release() {
  if (_loadingIconHandle && _loadingIconHandle->IsValid()) engine::Assets().Release(_loadingIconHandle);
  _loadingIconHandle.reset();
  sprite_.reset();
}

}  // namespace Collection
