#pragma once
// ItemInfo::SelectedItemInfoButton: the merge screen's information button. It follows what the
// player selected last (an item on the board or a bag of the bag bar) and opens the information
// popup of it: a bag's drops, any other item's chain. With nothing selected it does nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class Item;
class ItemManager;
class UIBag;

namespace ItemInfo {

class SelectedItemInfoButton : public engine::Component {
 public:
  engine::Ref<engine::Button> button;

  // Subscribes the button's press; the builder calls it once `button` is set.
  void WireButton();
  void OnEnable() override;
  void OnDisable() override;

  const ::Item* selected() const { return selected_; }
  void OnClick();

 private:
  void OnSelectionChanged(ItemManager* item);
  void OnGeneratorClicked(UIBag* bag);
  const ::Item* selected_ = nullptr;
};

}  // namespace ItemInfo
