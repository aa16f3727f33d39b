/*
 * Puts together the shop's panels, shades and outlined texts from the theme's shared pieces. Each
 * builder creates its object under the parent, so the caller only has to keep what it wants to
 * change later.
 */
#include "shop/builders/ShopWidgets.h"

#include "core/ui/WindowWideFill.h"

namespace Shop::Builders::Widgets {

engine::GameObject* Panel(const std::string& name, engine::Transform* parent, Theme::PanelKind kind,
                          engine::Vec2 anchorMin, engine::Vec2 anchorMax, engine::Vec2 position, engine::Vec2 size) {
  auto* go = engine::GameObject::Create(name, parent);
  Rect(go, anchorMin, anchorMax, position, size);
  Theme::Panel(go, kind);
  return go;
}

engine::GameObject* Shade(const std::string& name, engine::Transform* parent, engine::Color color) {
  auto* go = engine::GameObject::Create(name, parent);
  // Anchors at the parent's two opposite corners stretch the shade over all of it, whatever its
  // size.
  Rect(go, {0, 0}, {1, 1});
  go->AddComponent<engine::Image>()->SetColor(color);
  go->AddComponent<WindowWideFill>();
  return go;
}

OutlinedText* Outlined(const std::string& name, engine::Transform* parent, Theme::TextRole role,
                       Theme::Surface surface, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 box) {
  // The theme draws outlines around the glyphs themselves, so one label carries both texts.
  auto* label = Label(name, parent, "", role, surface, anchor, position, box);
  auto* outlined = label->gameObject()->AddComponent<OutlinedText>();
  // Callers reach the label through this field, as BuyButton does to switch on rich text.
  outlined->text = label;
  return outlined;
}

}  // namespace Shop::Builders::Widgets
