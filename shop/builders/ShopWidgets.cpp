#include "shop/builders/ShopWidgets.h"

namespace Shop::Builders::Widgets {

engine::RectTransform* Rect(engine::GameObject* go, engine::Vec2 anchorMin, engine::Vec2 anchorMax,
                            engine::Vec2 position, engine::Vec2 size) {
  auto* rect = go->GetComponent<engine::RectTransform>();
  if (!rect) rect = go->AddComponent<engine::RectTransform>();
  rect->SetAnchorMin(anchorMin);
  rect->SetAnchorMax(anchorMax);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

engine::GameObject* Panel(const std::string& name, engine::Transform* parent, Theme::PanelKind kind,
                          engine::Vec2 anchorMin, engine::Vec2 anchorMax, engine::Vec2 position, engine::Vec2 size) {
  auto* go = engine::GameObject::Create(name, parent);
  Rect(go, anchorMin, anchorMax, position, size);
  Theme::Panel(go, kind);
  return go;
}

engine::GameObject* Shade(const std::string& name, engine::Transform* parent, engine::Color color) {
  auto* go = engine::GameObject::Create(name, parent);
  Rect(go, {0, 0}, {1, 1});
  go->AddComponent<engine::Image>()->SetColor(color);
  return go;
}

engine::Image* Picture(const std::string& name, engine::Transform* parent, const engine::SpritePtr& sprite,
                       engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
  auto* go = engine::GameObject::Create(name, parent);
  Rect(go, anchor, anchor, position, size);
  auto* image = go->AddComponent<engine::Image>();
  image->SetSprite(sprite);
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return image;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text, Theme::TextRole role,
                    Theme::Surface surface, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 box) {
  auto* go = engine::GameObject::Create(name, parent);
  Rect(go, anchor, anchor, position, box);
  auto* label = go->AddComponent<engine::Text>();
  label->SetText(text);
  Theme::StyleText(label, role, surface);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  label->SetRaycastTarget(false);
  return label;
}

OutlinedText* Outlined(const std::string& name, engine::Transform* parent, Theme::TextRole role,
                       Theme::Surface surface, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 box) {
  // The theme draws outlines around the glyphs themselves, so one label carries both texts.
  auto* label = Label(name, parent, "", role, surface, anchor, position, box);
  auto* outlined = label->gameObject()->AddComponent<OutlinedText>();
  outlined->text = label;
  return outlined;
}

engine::Button* ThemedButton(const std::string& name, engine::Transform* parent, Theme::ButtonKind kind,
                             const std::string& icon, const std::string& label, engine::Vec2 anchor,
                             engine::Vec2 position, engine::Vec2 size) {
  auto* go = engine::GameObject::Create(name, parent);
  Rect(go, anchor, anchor, position, size);
  go->AddComponent<engine::Image>();
  auto* button = go->AddComponent<engine::Button>();
  Theme::StyleButton(button, kind);
  if (!icon.empty()) Theme::ButtonIcon(button, icon, label.empty() ? 0.7f : 0.6f);
  if (!label.empty()) Theme::ButtonLabel(button, label, !icon.empty());
  return button;
}

}  // namespace Shop::Builders::Widgets
