#pragma once
// ItemInfo::UISpawnerInfo: the drop view of the information popup: a bag's name and level, its
// icon, and the found items it can drop at its level. Opening it counts the first item of each
// of the bag's drop chains as found, so a new bag never shows an empty list.
#include <string>
#include <vector>

#include "core/database/AudioType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/iteminfo/AdjustSettings.h"
#include "screens/iteminfo/InfoItemButtons.h"
#include "screens/ui/I_CanvasGroupShowable.h"

class Item;

namespace ItemInfo {

class UISpawnerInfo : public UI::I_CanvasGroupShowable {
 public:
  struct TitleData {
    engine::Ref<engine::Text> GeneratorName;
    engine::Ref<engine::Text> GeneratorLevel;
  };
  struct RowData {
    engine::Ref<engine::GameObject> Row;
    std::vector<engine::Ref<UIItemSlot>> Items;
  };
  static constexpr int maxItemsInRow = 4;

  TitleData titleData;
  std::vector<engine::Ref<engine::GameObject>> backgrounds;  // one per number of rows
  AdjustSettings adjustFrameData;
  engine::Ref<engine::Image> itemImage;  // the bag's icon
  std::vector<RowData> rowsDatas;
  std::string lvlKey = "LVL";
  AudioType showSpawnerInfoSound = AudioType::Tutorial_pojawienie_sie_panelu_z_informacja;

  void Init(ItemCallback callback);
  void ShowSpawnerInfo(const ::Item* bag);

  // The found items of the bag's basic chain, then of its rare chain when it drops rare items,
  // that it can drop at its level (a level the chain's table does not list counts as never).
  static std::vector<const ::Item*> DroppableItems(const ::Item* bag);
};

}  // namespace ItemInfo
