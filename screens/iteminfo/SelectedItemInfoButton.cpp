/*
 * Keeps one remembered item, fed by two global events while the component is enabled, and on a
 * press picks the popup's view by that item's type. The latest event wins, whether it came from
 * the board or the bag bar.
 */
#include "screens/iteminfo/SelectedItemInfoButton.h"

#include "board/bagbar/UIBag.h"
#include "board/items/ItemManager.h"
#include "core/GameAction.h"
#include "core/database/content/Item.h"
#include "screens/iteminfo/ItemInfoManager.h"

namespace ItemInfo {

void SelectedItemInfoButton::WireButton() {
  if (!button) return;
  // The handler holds a Ref and tests it, so a press after this component is gone does nothing.
  engine::Ref<SelectedItemInfoButton> self(this);
  button->onClick.Add([self] {
    if (self) self->OnClick();
  });
}

void SelectedItemInfoButton::OnEnable() {
  GameAction::SelectionChangedOnWorldMergingGrid.Add(this, &SelectedItemInfoButton::OnSelectionChanged);
  GameAction::GeneratorClicked.Add(this, &SelectedItemInfoButton::OnGeneratorClicked);
}

// Must mirror OnEnable, or the events would keep handlers of a disabled component.
void SelectedItemInfoButton::OnDisable() {
  GameAction::SelectionChangedOnWorldMergingGrid.Remove(this, &SelectedItemInfoButton::OnSelectionChanged);
  GameAction::GeneratorClicked.Remove(this, &SelectedItemInfoButton::OnGeneratorClicked);
}

void SelectedItemInfoButton::OnSelectionChanged(ItemManager* item) {
  // A press that ends on no tile keeps the last bag tapped, so its drops stay one tap away.
  if (item) selected_ = item->Item();
}

void SelectedItemInfoButton::OnGeneratorClicked(UIBag* bag) {
  // An empty bag slot leaves the earlier selection in place.
  if (bag && bag->BagItem()) selected_ = bag->BagItem();
}

void SelectedItemInfoButton::OnClick() {
  if (!selected_) return;
  auto* manager = ItemInfoManager::Instance();
  if (!manager) return;
  if (selected_->Type() == ItemType::BAG)
    manager->ShowGeneratorInfo(selected_);
  else
    manager->ShowInfo(selected_);
}

}  // namespace ItemInfo
