#include "progression/quests/builders/QuestWidgets.h"

#include "engine/core/GameObject.h"

namespace Quests::Builders::Widgets {

using engine::GameObject;

engine::RectTransform* Rect(GameObject* go, engine::Vec2 anchorMin, engine::Vec2 anchorMax, engine::Vec2 position,
                            engine::Vec2 size) {
  auto* rect = go->GetComponent<engine::RectTransform>();
  if (!rect) rect = go->AddComponent<engine::RectTransform>();
  rect->SetAnchorMin(anchorMin);
  rect->SetAnchorMax(anchorMax);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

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
  rect->SetSiblingIndex(0);
  engine::Image* image = Theme::Panel(rect->gameObject(), kind);
  image->SetRaycastTarget(true);
  return image;
}

engine::Image* Picture(const char* name, engine::Transform* parent, engine::SpritePtr sprite, engine::Vec2 anchor,
                       engine::Vec2 size) {
  auto* go = GameObject::Create(name, parent);
  Rect(go, anchor, anchor, {0, 0}, size);
  auto* image = go->AddComponent<engine::Image>();
  image->SetSprite(std::move(sprite));
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return image;
}

engine::Text* Label(const char* name, engine::Transform* parent, const std::string& text, Theme::TextRole role,
                    Theme::Surface surface, engine::Vec2 anchor, engine::Vec2 box) {
  auto* go = GameObject::Create(name, parent);
  Rect(go, anchor, anchor, {0, 0}, box);
  auto* label = go->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  label->SetRaycastTarget(false);
  Theme::StyleText(label, role, surface);
  return label;
}

engine::Button* TapArea(GameObject* go, std::function<void()> onClick) {
  auto* button = go->AddComponent<engine::Button>();
  if (auto* image = go->GetComponent<engine::Image>()) button->SetTargetGraphic(image);
  button->onClick.Add(std::move(onClick));
  return button;
}

engine::Button* ThemedButton(const char* name, engine::Transform* parent, Theme::ButtonKind kind,
                             const std::string& label, const std::string& iconKey, engine::Vec2 anchor,
                             engine::Vec2 position, engine::Vec2 size) {
  auto* go = GameObject::Create(name, parent);
  Rect(go, anchor, anchor, position, size);
  go->AddComponent<engine::Image>()->SetRaycastTarget(true);
  auto* button = go->AddComponent<engine::Button>();
  Theme::StyleButton(button, kind);
  if (!iconKey.empty()) Theme::ButtonIcon(button, iconKey, label.empty() ? 0.78f : 0.62f);
  if (!label.empty()) Theme::ButtonLabel(button, label, !iconKey.empty());
  return button;
}

}  // namespace Quests::Builders::Widgets
