#pragma once
// The small scene pieces the quest builders share - rectangles, panels, pictures, labels and
// buttons - each drawn in the game's theme.
#include <functional>
#include <string>

#include "core/ui/Theme.h"
#include "core/ui/ThemeWidgets.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Quests::Builders::Widgets {

// The theme's shared pieces, so the quest screens build them as every other screen does.
using Theme::Widgets::Label;
using Theme::Widgets::Picture;
using Theme::Widgets::Rect;
using Theme::Widgets::ThemedButton;
// How much of a quest button its icon fills, alone and over a label.
inline constexpr Theme::Widgets::IconFill kIconFill{0.78f, 0.62f};

// A child rectangle filling its parent.
engine::RectTransform* Fill(const char* name, engine::Transform* parent);
// A themed panel of `kind` at one anchor point of its parent; it keeps taps off what lies under it.
engine::Image* Panel(const char* name, engine::Transform* parent, Theme::PanelKind kind, engine::Vec2 anchor,
                     engine::Vec2 size);
// A themed panel filling its parent, behind everything else of it.
engine::Image* Backdrop(const char* name, engine::Transform* parent, Theme::PanelKind kind);
// The player's stars as a window shows them in its top left corner: a pill with the star icon and
// the count beside it, at `position` from the parent's top left.
struct StarsPill {
  engine::Image* pill;
  engine::Text* count;
};
StarsPill StarsPillAt(engine::Transform* parent, engine::Vec2 position);
// Makes `go` (which draws something) a button that runs `onClick`.
engine::Button* TapArea(engine::GameObject* go, std::function<void()> onClick);

}  // namespace Quests::Builders::Widgets
