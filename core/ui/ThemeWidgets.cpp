/*
 * Builds screen pieces by creating a child object, placing it through Rect and handing its looks
 * to Theme. Rect is the shared base: pieces of a fixed size pass one point as both anchors, while
 * canvases and shades stretch between opposite corners. ModalWindow stacks the larger pieces,
 * making the root an overlay canvas, then adding a shade and then the window panel.
 */
#include "core/ui/ThemeWidgets.h"

#include "core/ui/WindowWideFill.h"

#include "core/scenes/builders/StartupScenes.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Theme::Widgets {

// With both anchors on one point, size is the rectangle's real size. With anchors {0, 0} and {1,
// 1} it is added to the parent's size, so the default of zero fills the parent.
engine::RectTransform* Rect(engine::GameObject* go, engine::Vec2 anchorMin, engine::Vec2 anchorMax,
                            engine::Vec2 position, engine::Vec2 size) {
  auto* rect = go->GetComponent<engine::RectTransform>();
  // An existing rectangle is reused, so a root that already has one can be passed in and is simply
  // placed anew.
  if (!rect) rect = go->AddComponent<engine::RectTransform>();
  rect->SetAnchorMin(anchorMin);
  rect->SetAnchorMax(anchorMax);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

engine::Image* Picture(const std::string& name, engine::Transform* parent, const engine::SpritePtr& sprite,
                       engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
  auto* go = engine::GameObject::Create(name, parent);
  Rect(go, anchor, anchor, position, size);
  auto* image = go->AddComponent<engine::Image>();
  image->SetSprite(sprite);
  image->SetPreserveAspect(true);
  // Images and labels made here are decoration, so a tap passes through to a button or shade
  // beneath.
  image->SetRaycastTarget(false);
  return image;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text, Theme::TextRole role,
                    Theme::Surface surface, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 box,
                    engine::TextAnchor alignment) {
  auto* go = engine::GameObject::Create(name, parent);
  Rect(go, anchor, anchor, position, box);
  auto* label = go->AddComponent<engine::Text>();
  label->SetText(text);
  Theme::StyleText(label, role, surface);
  label->SetAlignment(alignment);
  label->SetRaycastTarget(false);
  return label;
}

engine::Button* ThemedButton(const std::string& name, engine::Transform* parent, Theme::ButtonKind kind,
                             const std::string& icon, const std::string& label, engine::Vec2 anchor,
                             engine::Vec2 position, engine::Vec2 size, IconFill iconFill) {
  auto* go = engine::GameObject::Create(name, parent);
  Rect(go, anchor, anchor, position, size);
  go->AddComponent<engine::Image>();
  auto* button = go->AddComponent<engine::Button>();
  // The theme makes the face a tap target.
  Theme::StyleButton(button, kind);
  // The icon has to come first, because ButtonLabel looks for it and moves it up. A button without
  // a label uses the fill meant for an icon alone.
  if (!icon.empty()) Theme::ButtonIcon(button, icon, label.empty() ? iconFill.alone : iconFill.withLabel);
  if (!label.empty()) Theme::ButtonLabel(button, label, !icon.empty());
  return button;
}

engine::GameObject* Child(const std::string& name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 position,
                          engine::Vec2 size) {
  auto* go = engine::GameObject::Create(name, parent);
  Rect(go, anchor, anchor, position, size);
  return go;
}

engine::Image* PanelAt(const std::string& name, engine::Transform* parent, Theme::PanelKind kind, engine::Vec2 anchor,
                       engine::Vec2 position, engine::Vec2 size) {
  auto* image = Theme::Panel(Child(name, parent, anchor, position, size), kind);
  image->SetRaycastTarget(false);
  return image;
}

engine::Canvas* OverlayCanvas(engine::GameObject* root, int sortingOrder) {
  Rect(root, {0, 0}, {1, 1});
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
  // A canvas nested in another follows its parent's order unless it overrides sorting, so the
  // order set next depends on this.
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(sortingOrder);
  Game::SceneBuilders::AddPhoneCanvasScaler(root);
  return canvas;
}

engine::Image* Shade(engine::Transform* parent) {
  auto* go = engine::GameObject::Create("Shade", parent);
  Rect(go, {0, 0}, {1, 1});
  auto* shade = go->AddComponent<engine::Image>();
  go->AddComponent<WindowWideFill>();
  shade->SetColor(Theme::Colors::Shade);
  // Being a touch target is what stops taps from reaching the screen below, whatever the shade's
  // colour.
  shade->SetRaycastTarget(true);
  return shade;
}

engine::RectTransform* ModalWindow(engine::GameObject* root, engine::Vec2 panelSize, int sortingOrder,
                                   engine::Vec2 panelPosition) {
  OverlayCanvas(root, sortingOrder);
  // Added before the window, so the panel is a later sibling and is drawn over the shade rather
  // than dimmed by it.
  Shade(root->transform());
  auto* panel = Child("Window", root->transform(), {0.5f, 0.5f}, panelPosition, panelSize);
  // Unlike PanelAt, this leaves the panel's touch setting as the image component has it.
  Theme::Panel(panel, Theme::PanelKind::Window);
  return panel->GetComponent<engine::RectTransform>();
}

}  // namespace Theme::Widgets
