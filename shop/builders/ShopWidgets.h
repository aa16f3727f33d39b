#pragma once
// Small builders the shop's windows are made of: rectangles, coloured panels, labels, outlined
// labels and buttons with a text. Looks come from ShopLook.h.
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
// A panel anchored between anchorMin and anchorMax (a point when they are equal).
engine::GameObject* Panel(const std::string& name, engine::Transform* parent, engine::Vec2 anchorMin,
                          engine::Vec2 anchorMax, engine::Vec2 position, engine::Vec2 size, engine::Color color);
engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text, int size,
                    engine::Color color, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 box);
// A label with an outline label behind it, kept in step through OutlinedText.
OutlinedText* Outlined(const std::string& name, engine::Transform* parent, int size, engine::Color color,
                       engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 box);
engine::Button* TextButton(const std::string& name, engine::Transform* parent, const std::string& text,
                           engine::Color color, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);

}  // namespace Shop::Builders::Widgets
