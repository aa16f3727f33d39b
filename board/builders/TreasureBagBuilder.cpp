/*
 * Creates the treasure-bag root stretched over the screen, with the manager and controller on it,
 * and a horizontal fill meter as its child. The controller receives the fill image, the trough and
 * the button object, while the manager holds the controller and is what the caller gets back.
 */
#include "board/builders/TreasureBagBuilder.h"

#include "board/treasurebag/TreasureBagManager.h"
#include "core/ui/Theme.h"
#include "core/ui/ThemeWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Grids {

TreasureBagManager* TreasureBagBuilder::Build(engine::Transform* screen, engine::Button* button) {
  auto* root = engine::GameObject::Create("TreasureBag", screen);
  Theme::Widgets::Rect(root, {0, 0}, {1, 1});
  auto* manager = root->AddComponent<TreasureBagManager>();
  auto* controller = root->AddComponent<TreasureBagController>();
  manager->_treasureBagController = controller;

  // The meter sits under the button, as wide as the button.
  auto* buttonRect = button ? dynamic_cast<engine::RectTransform*>(button->transform()) : nullptr;
  // Reading anchorMin and sizeDelta assumes a button whose two anchors coincide; for a stretched
  // one, sizeDelta is not its size. Without a button the fallback values place the meter.
  const engine::Vec2 anchor = buttonRect ? buttonRect->anchorMin() : engine::Vec2{0.7f, 0.06f};
  const engine::Vec2 size = buttonRect ? buttonRect->sizeDelta() : engine::Vec2{150, 150};
  auto* trough = engine::GameObject::Create("TreasureMeter", root->transform());
  // For a size of 150 x 150 the vertical offset is -150 / 2 - 6 = -81, and the meter measures 150
  // x 30.
  Theme::Widgets::Rect(trough, anchor, anchor, {0, -size.y / 2 - 6}, {size.x, 30});
  Theme::Panel(trough, Theme::PanelKind::BarTrough)->SetRaycastTarget(false);
  auto* fillObject = engine::GameObject::Create("Fill", trough->transform());
  auto* fillRect = Theme::Widgets::Rect(fillObject, {0, 0}, {1, 1});
  fillRect->SetOffsetMin({4, 4});
  fillRect->SetOffsetMax({-4, -4});
  engine::Image* fill = Theme::Panel(fillObject, Theme::PanelKind::BarFill);
  fill->SetColor(Theme::Colors::Accent);
  fill->SetType(engine::Image::Type::Filled);
  fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
  fill->SetFillAmount(0);
  fill->SetRaycastTarget(false);
  controller->fill = fill;
  controller->nonBounceObjects.emplace_back(trough);
  if (button) controller->_treasureBagButton = button->gameObject();
  return manager;
}

}  // namespace Grids
