/*
 * Drives the controller through a shop button assembled by hand and checks that switching it off
 * and on moves the label between the disabled colour and the buyable one, while the engine button
 * underneath stays interactable.
 */
#include "screens/ui/ShopButtonInteractableController.h"

#include <gtest/gtest.h>

#include "core/database/content/ShopItem.h"
#include "engine/core/GameObject.h"
#include "tests/support/TestEngine.h"

TEST(ShopButtonInteractableController, SwitchesTheBuyButtonsLookAndLeavesItsButtonAlone) {
  testsupport::TestEngine t;
  auto* go = engine::GameObject::Create("Buy");
  auto* button = go->AddComponent<engine::Button>();
  auto* look = go->AddComponent<UI_ShopItemButton>();
  look->button = button;
  auto* label = engine::GameObject::Create("Free", go->transform());
  auto* text = label->AddComponent<engine::Text>();
  auto* free = label->AddComponent<OutlinedText>();
  free->text = text;
  look->freeTextMesh = free;
  // This colour and the disabled one have to differ, or the checks below could not tell which look
  // the controller applied.
  look->canBuyButtonData.color = {1, 1, 1, 1};
  look->disabledButtonTextColor = {0.2f, 0.2f, 0.2f, 1};
  ShopItem item;  // free: no cost entries
  look->Setup(true, &item);
  auto* controller = go->AddComponent<ShopButtonInteractableController>();
  controller->_shopItemButton = look;

  controller->SetInteractable(false);
  EXPECT_EQ(text->color(), (engine::Color{0.2f, 0.2f, 0.2f, 1}));
  EXPECT_TRUE(button->interactable()) << "only the look changes";
  controller->SetInteractable(true);
  EXPECT_EQ(text->color(), (engine::Color{1, 1, 1, 1}));
}
