#pragma once
// ItemInfo::ItemInfoManager: opens the item information popup, a new one for every request:
// the chain view of an item or the drop view of a bag.
#include <string>

#include "core/Singleton.h"
#include "engine/core/Ref.h"
#include "screens/iteminfo/UICollectionInfo.h"

class Item;

namespace ItemInfo {

inline constexpr const char* kCollectionInfoTemplate = "UICollectionInfo";

class ItemInfoManager : public Singleton<ItemInfoManager> {
 public:
  std::string _collectionInfoPanelTemplate = kCollectionInfoTemplate;
  engine::Ref<UICollectionInfo> currentInfoPanel;  // the popup created last

  void ShowInfo(const ::Item* item);
  void ShowGeneratorInfo(const ::Item* bag);

 private:
  UICollectionInfo* Create();
};

}  // namespace ItemInfo
