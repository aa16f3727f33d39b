#pragma once
// Small builders the shop's windows are made of: rectangles, themed panels, labels, outlined
// labels and buttons. Every look comes from ShopLook.h (and so from the theme).
#include <string>

#include "core/ui/OutlinedText.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shop/builders/ShopLook.h"

namespace Shop::Builders::Widgets {

engine::RectTransform* Rect(engine::GameObject* go, engine::Vec2 anchorMin, engine::Vec2 anchorMax,
                            engine::Vec2 position = {}, engine::Vec2 size = {});
// A themed panel anchored between anchorMin and anchorMax (a point when they are equal).
engine::GameObject* Panel(const std::string& name, engine::Transform* parent, Theme::PanelKind kind,
                          engine::Vec2 anchorMin, engine::Vec2 anchorMax, engine::Vec2 position, engine::Vec2 size);
// A flat shade (behind a window or an ad).
engine::GameObject* Shade(const std::string& name, engine::Transform* parent, engine::Color color);
// A picture; it never catches a tap.
engine::Image* Picture(const std::string& name, engine::Transform* parent, const engine::SpritePtr& sprite,
                       engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text, Theme::TextRole role,
                    Theme::Surface surface, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 box);
OutlinedText* Outlined(const std::string& name, engine::Transform* parent, Theme::TextRole role,
                       Theme::Surface surface, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 box);
// A themed button with an icon (when given) and a label (when given).
engine::Button* ThemedButton(const std::string& name, engine::Transform* parent, Theme::ButtonKind kind,
                             const std::string& icon, const std::string& label, engine::Vec2 anchor,
                             engine::Vec2 position, engine::Vec2 size);

}  // namespace Shop::Builders::Widgets
