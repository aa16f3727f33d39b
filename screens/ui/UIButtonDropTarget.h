#pragma once
// UI::UIButtonDropTarget: lets the world grid drop items on a typed HUD button. The grid looks
// for its own drop-button interface under the finger; this component answers it for the
// backpack or treasure-bag UIButton on the same object and passes each drop on to it.
#include "board/grids/IItemDropButton.h"
#include "engine/core/Component.h"

namespace UI {

class UIButton;

class UIButtonDropTarget : public engine::Component, public Grids::IItemDropButton {
 public:
  // BAGPACK or TREASURE_BAG as the button's type says; a button of any other type takes no
  // drops and answers a type the grid never asks for.
  Grids::UIButtonType Type() const override;
  bool OnItemPuttedOnBag(ItemManager* item) override;
  bool OnItemPuttedOnTreasureBag(ItemManager* item) override;
  void OnItemReturnToGrid() override;

 private:
  UIButton* Button() const;
};

}  // namespace UI
