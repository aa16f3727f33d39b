/*
 * Builds small themed interface pieces: each starts as a game object with an anchored rectangle,
 * then gets its drawn part. Backdrop builds on Fill and StarsPillAt on Panel, while TapArea turns
 * an existing object into a button.
 */
#include "progression/quests/builders/QuestWidgets.h"

#include "engine/core/GameObject.h"

namespace Quests::Builders::Widgets {

using engine::GameObject;

engine::RectTransform* Fill(const char* name, engine::Transform* parent) {
  return Rect(GameObject::Create(name, parent), {0, 0}, {1, 1}, {0, 0}, {0, 0});
}

engine::Image* Panel(const char* name, engine::Transform* parent, Theme::PanelKind kind, engine::Vec2 anchor,
                     engine::Vec2 size) {
  auto* go = GameObject::Create(name, parent);
  Rect(go, anchor, anchor, {0, 0}, size);
  engine::Image* image = Theme::Panel(go, kind);
  image->SetRaycastTarget(true);
  return image;
}

engine::Image* Backdrop(const char* name, engine::Transform* parent, Theme::PanelKind kind) {
  auto* rect = Fill(name, parent);
  // Siblings draw in index order, so index 0 also puts the backdrop behind children the parent
  // already has.
  rect->SetSiblingIndex(0);
  engine::Image* image = Theme::Panel(rect->gameObject(), kind);
  image->SetRaycastTarget(true);
  return image;
}

StarsPill StarsPillAt(engine::Transform* parent, engine::Vec2 position) {
  auto* pill = Panel("Stars", parent, Theme::PanelKind::Pill, {0, 1}, {230, 96});
  // Panel leaves the pill at the top left anchor {0, 1} with no offset; a position such as {150,
  // -80} then moves it right and down.
  pill->rectTransform()->SetAnchoredPosition(position);
  Picture("StarIcon", pill->transform(), Theme::SpriteFor("icon/extra-currency-stars"), {0, 0.5f}, {52, 0}, {80, 80});
  auto* count = Label("Count", pill->transform(), "0", Theme::TextRole::Counter, Theme::Surface::Dark, {0.62f, 0.5f},
                      {0, 0}, {130, 80});
  return {pill, count};
}

engine::Button* TapArea(GameObject* go, std::function<void()> onClick) {
  auto* button = go->AddComponent<engine::Button>();
  // An object without an Image still gets the click handler, just no target graphic.
  if (auto* image = go->GetComponent<engine::Image>()) button->SetTargetGraphic(image);
  button->onClick.Add(std::move(onClick));
  return button;
}

}  // namespace Quests::Builders::Widgets
