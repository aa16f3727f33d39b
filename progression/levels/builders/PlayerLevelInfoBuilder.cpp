/*
 * Builds the player-level popup from code and registers that builder as a template. The builder
 * makes the window first, adds the PlayerLevelInfo component to its root, and then hands the
 * component the texts, images and groups it creates. The level, count, bar amount and prize
 * pictures start out empty here, so the look depends on the component filling them later.
 * Registration has to come before a popup is requested by its key.
 */
#include "progression/levels/builders/PlayerLevelInfoBuilder.h"

#include "core/database/GameData.h"
#include "core/localization/Localization.h"
#include "core/ui/Theme.h"
#include "core/ui/ThemeWidgets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "progression/levels/PlayerLevelInfo.h"

namespace Level::Builders {

namespace {

using engine::GameObject;
using engine::Vec2;
using Theme::PanelKind;
using Theme::Surface;
using Theme::TextRole;
namespace W = Theme::Widgets;

constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr Vec2 kPrizeSize{200, 200};
// Over the home screen and the merge screen, with the other small popups.
constexpr int kSortingOrder = 60;

// A pad with a picture on it, as the level-up popup shows its rewards.
GameObject* Prize(const char* name, engine::Transform* row, engine::Ref<engine::Image>& picture) {
  auto* pad = W::PanelAt(name, row, PanelKind::Card, kMiddle, {0, 0}, kPrizeSize);
  // The image is created with no sprite and handed back through the reference, so the caller keeps
  // a handle to the picture as well as to the pad.
  picture = W::Picture("Icon", pad->transform(), nullptr, kMiddle, {0, 0}, {160, 160});
  return pad->gameObject();
}

GameObject* BuildPlayerLevelInfo(engine::Transform* parent) {
  auto* root = GameObject::Create("PlayerLevelInfo", parent);
  engine::Transform* window = W::ModalWindow(root, {900, 1120}, kSortingOrder);
  auto* info = root->AddComponent<PlayerLevelInfo>();
  const GameData* data = GameData::Instance();
  // Without loaded game data the popup is still built, but playerLevels and npcContainer keep
  // their defaults.
  if (data && data->DatabaseReferences) {
    info->playerLevels = data->DatabaseReferences->PlayerLevels();
    info->npcContainer = data->DatabaseReferences->NPCContainer();
  }
  const Surface onPanel = Theme::PanelStyleFor(PanelKind::Window).surface;

  W::Label("Title", window, Localization::GetTranslation("LEVEL_INFO_TITLE"), TextRole::Heading, onPanel, {0.5f, 1},
           {0, -110}, {620, 120});
  auto* close = W::ThemedButton("CloseButton", window, Theme::ButtonKind::Danger, "icon/button-close", "", {1, 1},
                                {-90, -90}, {110, 110}, {0.62f, 0.5f});
  W::OnClick(close, info, &PlayerLevelInfo::Hide);

  // The level on the star the badge shows.
  auto* star = W::Picture("Star", window, Theme::SpriteFor("icon/button-level"), {0.5f, 1}, {0, -340}, {300, 300});
  info->currentLevelText =
      W::Label("Level", star->transform(), "", TextRole::Title, Surface::Picture, kMiddle, {0, -6}, {200, 150});

  // The experience toward the next level: a bar with the count on it.
  auto* trough = W::PanelAt("ExperienceBar", window, PanelKind::BarTrough, {0.5f, 1}, {0, -560}, {700, 84});
  // The fill is stretched over the trough by its anchors and pulled in by 6 on each side, so a 700
  // by 84 trough gives a fill of 688 by 72 and its rim stays visible. Because of the anchors,
  // resizing the trough resizes the fill too.
  auto* fill = W::Child("Fill", trough->transform(), kMiddle, {0, 0}, {0, 0});
  fill->GetComponent<engine::RectTransform>()->SetAnchorMin({0, 0});
  fill->GetComponent<engine::RectTransform>()->SetAnchorMax({1, 1});
  fill->GetComponent<engine::RectTransform>()->SetOffsetMin({6, 6});
  fill->GetComponent<engine::RectTransform>()->SetOffsetMax({-6, -6});
  engine::Image* slide = Theme::Panel(fill, PanelKind::BarFill);
  slide->SetColor(Theme::Colors::Experience);
  // As a horizontally filled image, the bar shows progress through an amount from 0 to 1 and not
  // through its width: 0.25 would show 172 of the 688 units.
  slide->SetType(engine::Image::Type::Filled);
  slide->SetFillMethod(engine::Image::FillMethod::Horizontal);
  slide->SetFillAmount(0);
  slide->SetRaycastTarget(false);
  info->slide = slide;
  const Surface onBar = Theme::PanelStyleFor(PanelKind::BarTrough).surface;
  info->expText = W::Label("Experience", trough->transform(), "", TextRole::Counter, onBar, kMiddle, {0, 0}, {660, 76});

  // What the next level brings: its chest and the character it raises, side by side.
  auto* brings = W::Child("NextLevel", window, {0.5f, 0}, {0, 260}, {800, 330});
  W::Label("Caption", brings->transform(), Localization::GetTranslation("LEVEL_INFO_NEXT"), TextRole::Body, onPanel,
           {0.5f, 1}, {0, -40}, {780, 70});
  auto* row = W::Child("Prizes", brings->transform(), {0.5f, 0}, {0, 110}, {800, kPrizeSize.y});
  info->chest = Prize("Chest", row->transform(), info->chestIcon);
  info->animal = Prize("Character", row->transform(), info->animalIcon);
  info->brings = brings;

  // The handler is stored in the component's own event, so it holds a Ref and tests it before use
  // in case the component has gone by the time it runs.
  engine::Ref<PlayerLevelInfo> ref = info;
  info->HideEvents.Add([ref] {
    if (ref) ref->Destroy();
  });
  return root;
}

}  // namespace

// Repeated calls do no harm: a key that is already registered keeps its first builder.
void RegisterPlayerLevelInfoTemplate(engine::Engine& eng) {
  if (!eng.templates.Has(kPlayerLevelInfo)) eng.templates.Register(kPlayerLevelInfo, BuildPlayerLevelInfo);
}

}  // namespace Level::Builders
