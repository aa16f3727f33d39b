/*
 * Builds the town task window with a fixed set of hidden rows and wires its buttons and show and
 * hide events. The list component is created before the rows, as each row keeps a pointer back to
 * it. Content is left empty: the list fills it on start and then raises ShowEvents, which fades
 * the window in. Hiding fades it out and destroys it after the same time.
 */
#include "screens/town/builders/TownTasksListBuilder.h"

#include "core/localization/Localization.h"
#include "core/ui/Theme.h"
#include "core/ui/ThemeWidgets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "progression/quests/builders/QuestWidgets.h"
#include "screens/collection/builders/PopupParts.h"
#include "screens/town/UITownTasksList.h"
#include "screens/ui/ScreenTemplates.h"

namespace Town::Builders {

namespace {

using engine::GameObject;
using engine::Vec2;
using Theme::PanelKind;
using Theme::Surface;
using Theme::TextRole;
using namespace Quests::Builders::Widgets;

constexpr Vec2 kWindow{1000, 1660};
constexpr float kRowWidth = 920;
constexpr float kRowHeight = 200;
// Limits how many pieces can be on show at once. Six rows of 200 with 18 between them need 1290,
// and starting 280 below the top they end at 1570 of the window's 1660, so another row would not
// fit.
constexpr int kRows = 6;
// Over the home screen's buttons, under the loading screen.
constexpr int kSortingOrder = 40;

// Returns the row hidden and without content; the list switches it on when it has a piece for it.
UITownTaskList_Item* BuildRow(engine::Transform* parent, UITownTasksList* list) {
  auto* go = GameObject::Create("TownTaskRow", parent);
  Rect(go, {0.5f, 1}, {0.5f, 1}, {0, 0}, {kRowWidth, kRowHeight});
  Theme::Panel(go, PanelKind::Card)->SetColor(Theme::Colors::TileEmptyAlt);
  auto* row = go->AddComponent<UITownTaskList_Item>();
  row->_taskList = list;

  auto* pad = Panel("PicturePad", go->transform(), PanelKind::Card, {0, 0.5f}, {170, 170});
  // Across the 920 wide row the pad covers 20 to 190, the name 205 to 675 and the buy button 680
  // to 900. Widening one of them means moving its neighbours.
  pad->rectTransform()->SetAnchoredPosition({105, 0});
  row->_MiniatureImage = Picture("Miniature", pad->transform(), nullptr, {0.5f, 0.5f}, {0, 0}, {150, 150});
  row->_NameText = Label("Name", go->transform(), "", TextRole::Body, Surface::Light, {0, 0.5f}, {440, 38}, {470, 80},
                         engine::TextAnchor::MiddleLeft);
  // The experience the piece gives, beside the player's level star.
  Picture("ExperienceIcon", go->transform(), Theme::SpriteFor("icon/button-level"), {0, 0.5f}, {245, -45}, {64, 64});
  row->_RewardExpCountText = Label("Experience", go->transform(), "", TextRole::Counter, Surface::Light, {0, 0.5f},
                                   {370, -45}, {180, 64}, engine::TextAnchor::MiddleLeft);
  Label("ExperienceUnit", go->transform(), Localization::GetTranslation("XP"), TextRole::Small, Surface::Light, {0, 0.5f}, {470, -45}, {80, 64},
        engine::TextAnchor::MiddleLeft);

  // The buy button carries the price beside a star.
  auto* buy = ThemedButton("BuyForStarsButton", go->transform(), Theme::ButtonKind::Primary, "", "", {1, 0.5f},
                           {-130, 0}, {220, 130}, kIconFill);
  Picture("Star", buy->transform(), Theme::SpriteFor("icon/extra-currency-stars"), {0, 0.5f}, {55, 0}, {76, 76});
  row->_StarsCountToObtainText = Label("Price", buy->transform(), "", TextRole::ButtonLabel, Surface::Picture, {0.5f, 0.5f},
                                       {35, 0}, {120, 90});
  row->_BuyForStarsButton = buy;
  buy->SetInteractable(false);
  Theme::Widgets::OnClick(buy, row, &UITownTaskList_Item::OnBuyButtonClicked);
  go->SetActive(false);
  return row;
}

GameObject* BuildWindow(engine::Transform* parent) {
  auto* go = GameObject::Create("UITownTasksList", parent);
  auto* frame = Theme::Widgets::ModalWindow(go, kWindow, kSortingOrder);
  auto* group = go->AddComponent<engine::CanvasGroup>();
  // Invisible until ShowEvents runs, so the window is not seen before its rows are filled.
  group->SetAlpha(0);
  auto* list = go->AddComponent<UITownTasksList>();
  // The handlers are stored in the list itself and outlast this function, so they hold a Ref and
  // test it before use.
  engine::Ref<UITownTasksList> ref(list);
  list->ShowEvents.Add([ref] {
    if (ref) ref->OnShowHide(true, false);
  });
  // Hiding fades the window out, then it goes: the next opening builds a fresh one.
  list->HideEvents.Add([ref] {
    if (!ref) return;
    ref->OnShowHide(false, false);
    // Waits as long as the fade takes, so the window is not destroyed while still visible. The Ref
    // is tested again because the window may have gone in the meantime.
    ref->Invoke([ref] { if (ref) ref->Close(); }, ref->ShowHideTime);
  });

  const auto light = Theme::PanelStyleFor(PanelKind::Window).surface;
  engine::Transform* panel = frame;
  // The title between the stars pill and the close button, clear of both.
  list->_WorldTitle = Label("WorldTitle", panel, "", TextRole::Title, light, {0.5f, 1}, {45, -90}, {500, 130});

  list->_StarsCountText = StarsPillAt(panel, {160, -90}).count;

  auto* close = ThemedButton("CloseButton", panel, Theme::ButtonKind::Danger, "icon/button-close", "", {1, 1}, {-80, -90},
                             {110, 110}, kIconFill);
  // Bound to Hide and not Close, which would remove the window at once without its fade.
  Theme::Widgets::OnClick(close, list, &UITownTasksList::Hide);

  // How much of the town stands: a bar with the count on it.
  auto* trough = Panel("ProgressBar", panel, PanelKind::BarTrough, {0.5f, 1}, {700, 70});
  trough->rectTransform()->SetAnchoredPosition({0, -210});
  auto* fill = Fill("Fill", trough->transform());
  // Insets the fill by 6 on each side, leaving 688 by 58 inside the trough so that its rim stays
  // visible.
  fill->SetOffsetMin({6, 6});
  fill->SetOffsetMax({-6, -6});
  engine::Image* bar = Theme::Panel(fill->gameObject(), PanelKind::BarFill);
  // The fill amount has an effect only on an image of the Filled type; with another type the bar
  // would be drawn whole whatever the progress.
  bar->SetType(engine::Image::Type::Filled);
  bar->SetFillAmount(0);
  bar->SetRaycastTarget(false);
  list->_BarFill = bar;
  list->_ProgressText = Label("Progress", trough->transform(), "", TextRole::Counter, Surface::Picture, {0.5f, 0.5f}, {0, 0}, {300, 64});

  auto* rows = Rect(GameObject::Create("Rows", panel), {0.5f, 1}, {0.5f, 1}, {0, -280}, {kRowWidth, kRows * (kRowHeight + 18)});
  // With the pivot at the top, -280 is the upper edge of the rows, just below the progress bar,
  // and the area grows downwards from there.
  rows->SetPivot({0.5f, 1});
  auto* column = rows->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = 18;
  column->childForceExpandWidth = false;
  column->childForceExpandHeight = false;
  // When few pieces are on offer, their rows gather at the top instead of the middle.
  column->childAlignment = engine::TextAnchor::UpperCenter;
  for (int i = 0; i < kRows; ++i) list->TownTaskList_Items.push_back(BuildRow(rows, list));

  // Added after the rows so that it draws over them, and hidden until the list finds no piece in
  // progress.
  auto* done = Fill("AllBuilt", panel);
  Label("Done", done, Localization::GetTranslation("TOWN_COMPLETED"), TextRole::Heading, light, {0.5f, 0.55f}, {0, 0}, {800, 300});
  done->gameObject()->SetActive(false);
  list->_AllBuiltPanel = done->gameObject();
  return go;
}

}  // namespace

void RegisterTownTasksListTemplates() {
  auto& templates = engine::Engine::Current().templates;
  // Makes a repeated call harmless: the key is registered once and later calls leave it alone.
  if (templates.Has(UI::ScreenTemplates::UITownTasksList)) return;
  templates.Register(UI::ScreenTemplates::UITownTasksList, BuildWindow);
}

}  // namespace Town::Builders
