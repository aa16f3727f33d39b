/*
 * Builds the experience bar under the badge and puts the level component on the badge itself,
 * wired to the bar's fill and the level table. The level text is not set here, so no level glyphs
 * appear until a caller assigns one.
 */
#include "progression/levels/builders/LevelBuilder.h"

#include "core/database/GameData.h"
#include "core/ui/Theme.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/levels/UILevel.h"

namespace Level::Builders {

UILevel* BuildLevelDisplay(engine::Transform* badge) {
  auto* trough = engine::GameObject::Create("ExperienceBar", badge);
  auto* rect = trough->AddComponent<engine::RectTransform>();
  // Both anchors meet at the badge's bottom centre, so the size delta is the bar's full size.
  rect->SetAnchorMin({0.5f, 0});
  rect->SetAnchorMax({0.5f, 0});
  rect->SetAnchoredPosition({0, -14});
  rect->SetSizeDelta({150, 26});
  Theme::Panel(trough, Theme::PanelKind::BarTrough)->SetRaycastTarget(false);
  auto* fillObject = engine::GameObject::Create("Fill", trough->transform());
  auto* fillRect = fillObject->AddComponent<engine::RectTransform>();
  fillRect->SetAnchorMin({0, 0});
  fillRect->SetAnchorMax({1, 1});
  // Inset by 4 on each side, the fill measures 142 by 18 inside the 150 by 26 trough.
  fillRect->SetOffsetMin({4, 4});
  fillRect->SetOffsetMax({-4, -4});
  engine::Image* fill = Theme::Panel(fillObject, Theme::PanelKind::BarFill);
  fill->SetColor(Theme::Colors::Experience);
  // Filled type lets the fill amount set by UILevel decide how much of the image is drawn.
  fill->SetType(engine::Image::Type::Filled);
  fill->SetRaycastTarget(false);

  auto* level = badge->gameObject()->AddComponent<UILevel>();
  const GameData* data = GameData::Instance();
  level->PlayerLevels = data && data->DatabaseReferences ? data->DatabaseReferences->PlayerLevels() : nullptr;
  level->_LevelImage = fill;
  return level;
}

}  // namespace Level::Builders
