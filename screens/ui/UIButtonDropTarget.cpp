/*
 * Looks up the UIButton on its own object for each request and forwards to it, so no state is kept
 * here. With no button on the object, a drop is refused and a returned item is ignored.
 */
#include "screens/ui/UIButtonDropTarget.h"

#include "engine/core/GameObject.h"
#include "screens/ui/UIButton.h"

namespace UI {

// Looked up at each drop; drops are rare and the button may be added after this component.
UIButton* UIButtonDropTarget::Button() const { return GetComponent<UIButton>(); }

Grids::UIButtonType UIButtonDropTarget::Type() const {
  UIButton* button = Button();
  if (button && button->Type() == UIButtonType::BAGPACK) return Grids::UIButtonType::BAGPACK;
  if (button && button->Type() == UIButtonType::TREASURE_BAG) return Grids::UIButtonType::TREASURE_BAG;
  // Reached without a button as well as with one of another type, so the caller can't tell the two
  // apart.
  return static_cast<Grids::UIButtonType>(-1);
}

bool UIButtonDropTarget::OnItemPuttedOnBag(ItemManager* item) {
  UIButton* button = Button();
  return button && button->OnItemPuttedOnBag(item);
}

bool UIButtonDropTarget::OnItemPuttedOnTreasureBag(ItemManager* item) {
  UIButton* button = Button();
  return button && button->OnItemPuttedOnTreasureBag(item);
}

void UIButtonDropTarget::OnItemReturnToGrid() {
  if (UIButton* button = Button()) button->OnItemReturnToGrid.Invoke();
}

}  // namespace UI
