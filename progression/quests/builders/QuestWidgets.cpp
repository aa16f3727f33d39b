#include "progression/quests/builders/QuestWidgets.h"

#include "core/database/ConfigurationDatabase.h"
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

engine::Image* Box(const char* name, engine::Transform* parent, engine::Color color, engine::Vec2 anchor,
                   engine::Vec2 size, bool takesTaps) {
  auto* go = GameObject::Create(name, parent);
  Rect(go, anchor, anchor, {0, 0}, size);
  auto* image = go->AddComponent<engine::Image>();
  image->SetColor(color);
  image->SetRaycastTarget(takesTaps);
  return image;
}

engine::Image* Picture(const char* name, engine::Transform* parent, engine::SpritePtr sprite, engine::Vec2 anchor,
                       engine::Vec2 size) {
  engine::Image* image = Box(name, parent, engine::Color::White(), anchor, size);
  image->SetSprite(std::move(sprite));
  image->SetPreserveAspect(true);
  return image;
}

engine::Text* Label(const char* name, engine::Transform* parent, const std::string& text, int size, engine::Color color,
                    engine::Vec2 anchor, engine::Vec2 box) {
  auto* go = GameObject::Create(name, parent);
  Rect(go, anchor, anchor, {0, 0}, box);
  auto* label = go->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetColor(color);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  label->SetRaycastTarget(false);
  return label;
}

engine::Image* Panel(const char* name, engine::Transform* parent, engine::Color fill, engine::Color edge) {
  auto* edgeRect = Fill(name, parent);
  edgeRect->transform()->SetSiblingIndex(0);
  auto* edgeImage = edgeRect->gameObject()->AddComponent<engine::Image>();
  edgeImage->SetColor(edge);
  edgeImage->SetRaycastTarget(false);
  auto* inner = Fill("Fill", edgeRect);
  inner->SetOffsetMin({5, 5});
  inner->SetOffsetMax({-5, -5});
  auto* fillImage = inner->gameObject()->AddComponent<engine::Image>();
  fillImage->SetColor(fill);
  fillImage->SetRaycastTarget(true);  // a panel keeps taps off what lies under it
  return fillImage;
}

engine::Button* TapArea(GameObject* go, std::function<void()> onClick) {
  auto* button = go->AddComponent<engine::Button>();
  if (auto* image = go->GetComponent<engine::Image>()) button->SetTargetGraphic(image);
  button->onClick.Add(std::move(onClick));
  return button;
}

engine::Button* TextButton(const char* name, engine::Transform* parent, const std::string& label, engine::Color fill,
                           engine::Color ink, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
  auto* go = GameObject::Create(name, parent);
  Rect(go, anchor, anchor, position, size);
  auto* image = go->AddComponent<engine::Image>();
  image->SetColor(fill);
  image->SetRaycastTarget(true);
  auto* button = go->AddComponent<engine::Button>();
  button->SetTargetGraphic(image);
  Label("Label", go->transform(), label, 40, ink, {0.5f, 0.5f}, size);
  return button;
}

engine::SpritePtr Sprite(const std::string& key) { return ConfigurationDatabase::Get().database().FindSprite(key); }

}  // namespace Quests::Builders::Widgets
