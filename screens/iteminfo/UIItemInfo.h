#pragma once
// ItemInfo::UIItemInfo: the chain view of the information popup: the item's name, its whole
// chain with the found items as icons and the others as question marks, a frame on the item
// asked about, and the bag that drops the chain (none for the currency chains).
#include <vector>

#include "core/database/AudioType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "screens/collection/CategoryPartSlot.h"
#include "screens/iteminfo/AdjustSettings.h"
#include "screens/iteminfo/InfoItemButtons.h"
#include "screens/ui/I_CanvasGroupShowable.h"

class Item;
class ItemCategory;

namespace ItemInfo {

class UIItemInfo : public UI::I_CanvasGroupShowable {
 public:
  struct RowData {
    engine::Ref<engine::GameObject> Row;
    std::vector<engine::Ref<Collection::CategoryPartSlot>> Slots;
  };
  static constexpr int maxItemsInRow = 4;

  engine::Ref<engine::Text> title;
  std::vector<engine::Ref<engine::GameObject>> backgrounds;  // one per number of rows
  engine::Ref<engine::GameObject> coinsEnergyBackground;
  AdjustSettings adjustSettings;
  engine::Ref<UIItemInfoGenerator> generator;
  std::vector<RowData> rows;
  const ::ItemCategory* bagsCategory = nullptr;
  std::vector<const ::ItemCategory*> coinsEnergyCategories;
  AudioType generatorInfoClickedSound = AudioType::Tutorial_pojawienie_sie_panelu_z_informacja;

  void Init(ItemCallback callback);
  void ShowCategoryInfo(const ::Item* item);

  // The bag the chain view shows for a chain: the highest found bag that drops it as its basic
  // drop, else as its rare drop, else the first such bag of the bag chain; none when no bag
  // drops it.
  static const ::Item* ChooseGenerator(const ::ItemCategory* bags, const ::ItemCategory* chain);
};

}  // namespace ItemInfo
