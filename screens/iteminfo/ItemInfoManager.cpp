/*
 * Instantiates the popup template anew for each request and then asks the popup for the chain or
 * drop view; a null item or bag opens nothing.
 */
#include "screens/iteminfo/ItemInfoManager.h"

#include "core/Logger.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"

namespace ItemInfo {

UICollectionInfo* ItemInfoManager::Create() {
  if (!engine::Engine::Current().templates.Has(_collectionInfoPanelTemplate)) {
    Logger::LogError(this, "Cannot open the item information: no template \"" + _collectionInfoPanelTemplate + "\"");
    return nullptr;
  }
  engine::GameObject* popup = engine::Instantiate(_collectionInfoPanelTemplate);
  UICollectionInfo* info = popup ? popup->GetComponent<UICollectionInfo>() : nullptr;
  // A template without a UICollectionInfo at its root is destroyed again, so that no popup without
  // its controller stays on screen.
  if (!info) {
    Logger::LogError(this, "The item information template \"" + _collectionInfoPanelTemplate + "\" built no popup");
    if (popup) engine::Object::Destroy(popup);
    return nullptr;
  }
  // Recorded only after both checks, so a failed attempt leaves the previous reference as it was.
  currentInfoPanel = info;
  return info;
}

void ItemInfoManager::ShowInfo(const ::Item* item) {
  if (!item) return;
  if (UICollectionInfo* info = Create()) info->ShowItemInfo(item);
}

void ItemInfoManager::ShowGeneratorInfo(const ::Item* bag) {
  if (!bag) return;
  if (UICollectionInfo* info = Create()) info->ShowGeneratorInfo(bag);
}

}  // namespace ItemInfo
