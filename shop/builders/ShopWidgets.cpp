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

engine::GameObject* Panel(const std::string& name, engine::Transform* parent, engine::Vec2 anchorMin,
                          engine::Vec2 anchorMax, engine::Vec2 position, engine::Vec2 size, engine::Color color) {
  auto* go = engine::GameObject::Create(name, parent);
  Rect(go, anchorMin, anchorMax, position, size);
  go->AddComponent<engine::Image>()->SetColor(color);
  return go;
}

engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text, int size,
                    engine::Color color, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 box) {
  auto* go = engine::GameObject::Create(name, parent);
  Rect(go, anchor, anchor, position, box);
  auto* label = go->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetColor(color);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  label->SetRaycastTarget(false);
  return label;
}

OutlinedText* Outlined(const std::string& name, engine::Transform* parent, int size, engine::Color color,
                       engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 box) {
  auto* go = engine::GameObject::Create(name, parent);
  Rect(go, anchor, anchor, position, box);
  auto* outlined = go->AddComponent<OutlinedText>();
  // The outline is drawn first, so it sits behind the main text.
  auto* outline = Label("Outline", go->transform(), "", size, Look::kOutline, {0.5f, 0.5f}, {2, -2}, box);
  outlined->outlineText = outline;
  outlined->text = Label("Text", go->transform(), "", size, color, {0.5f, 0.5f}, {0, 0}, box);
  return outlined;
}

engine::Button* TextButton(const std::string& name, engine::Transform* parent, const std::string& text,
                           engine::Color color, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
  auto* go = Panel(name, parent, anchor, anchor, position, size, color);
  auto* button = go->AddComponent<engine::Button>();
  button->SetTargetGraphic(go->GetComponent<engine::Image>());
  Label("Label", go->transform(), text, Look::kButtonTextSize, Look::kTextLight, {0.5f, 0.5f}, {0, 0}, size);
  return button;
}

}  // namespace Shop::Builders::Widgets
