#pragma once
// Collection::UIItemCategory: one chain row of the collection book: the chain's name and one slot
// per item, up to 4 a line, the row growing a line at the 5th and the 9th item.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/collection/UIItem.h"

class ItemCategory;

namespace Collection {

class UIItemCategory : public engine::Component {
 public:
  struct SizeData {
    engine::Ref<engine::RectTransform> RectTransform;  // the element to adjust
    float NormalSize = 0;
    float SmallerSize = 0;
    float BigSize = 0;
  };

  static constexpr int firstIndexInSecondRow = 4;
  static constexpr int firstIndexInThirdRow = 8;

  std::vector<engine::Ref<UIItem>> items;
  engine::Ref<engine::Text> categoryName;
  SizeData categoryHeightData;      // the row's height
  SizeData itemsPlacementSizeData;  // the item area's vertical position

  void ShowNewCategory(const ::ItemCategory* chain);

 private:
  enum class Size { Smaller, Normal, Big };
  void SetSize(Size size);
};

}  // namespace Collection
