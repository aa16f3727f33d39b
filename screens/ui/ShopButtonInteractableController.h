#pragma once
// ShopButtonInteractableController: lets the tutorials and the information strip switch a shop
// buy button on and off through the common button controller; the buy button colours its own
// look.
#include "engine/core/Ref.h"
#include "screens/ui/ButtonInteractableController.h"
#include "shop/ui/UI_ShopItemButton.h"

class ShopButtonInteractableController : public ButtonInteractableController {
 public:
  engine::Ref<UI_ShopItemButton> _shopItemButton;

  void SetInteractable(bool interactable) override {
    if (_shopItemButton) _shopItemButton->SetInteractable(interactable);
  }

 protected:
  bool _showSettings() const override { return false; }
};
