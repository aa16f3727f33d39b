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
#include "core/ui/ThemeWidgets.h"
#include "shop/builders/ShopLook.h"

namespace Shop::Builders::Widgets {

// The theme's shared pieces, so the shop builds them as every other screen does.
using Theme::Widgets::Label;
using Theme::Widgets::Picture;
using Theme::Widgets::Rect;
using Theme::Widgets::ThemedButton;

// A themed panel anchored between anchorMin and anchorMax (a point when they are equal).
engine::GameObject* Panel(const std::string& name, engine::Transform* parent, Theme::PanelKind kind,
                          engine::Vec2 anchorMin, engine::Vec2 anchorMax, engine::Vec2 position, engine::Vec2 size);
// A flat shade (behind a window or an ad).
engine::GameObject* Shade(const std::string& name, engine::Transform* parent, engine::Color color);
OutlinedText* Outlined(const std::string& name, engine::Transform* parent, Theme::TextRole role,
                       Theme::Surface surface, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 box);

}  // namespace Shop::Builders::Widgets
