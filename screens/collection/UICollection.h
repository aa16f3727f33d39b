#pragma once
// Collection::UICollection: the collection book, a full-screen window with one page per world
// and one for the currency chains. A page lists its chains, each with a slot per item, and
// beside every second chain the row of bags that drop it. Every page is rebuilt from the
// collection record when its world button is pressed.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "screens/collection/UICollectionButton.h"
#include "screens/collection/UIGenerator.h"
#include "screens/collection/UIItem.h"
#include "screens/collection/UIItemCategory.h"

class ItemCategory;

namespace Collection {

class UICollection : public engine::Component {
 public:
  static inline engine::Ref<UICollection> Instance;

  engine::ActionList ShowEvents;
  engine::ActionList HideEvents;
  engine::Ref<UIItem> _firstGiftItem;  // the slot the collection tutorial points at
  engine::Ref<engine::Button> _closeButton;
  std::vector<engine::Ref<UIItemCategory>> uiItemsCategory;  // chain rows, in page order
  std::vector<engine::Ref<UIGenerator>> uiGenerators;       // row k belongs to chain row 2k
  engine::Ref<engine::Text> worldName;
  engine::Ref<UICollectionBottomButtons> bottomButtons;
  engine::Ref<engine::VerticalLayoutGroup> verticalLayoutGroup;
  const ::ItemCategory* softCurrencyCategory = nullptr;  // marks the currency page

  engine::Button* firstGiftButton() const { return _firstGiftItem ? _firstGiftItem->Button() : nullptr; }
  engine::Image* firstGiftButtonImage() const { return _firstGiftItem ? _firstGiftItem->Image() : nullptr; }
  engine::Button* closeButton() const { return _closeButton.get(); }

  void Awake() override;
  void Start() override;

  // Fills the page with these chains.
  void ShowNewWorld(const std::vector<const ::ItemCategory*>& categories);
  void Close() { HideEvents.Invoke(); }
  void DestroyMe();
};

}  // namespace Collection
