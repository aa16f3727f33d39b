#pragma once
// The small scene pieces the quest builders share - rectangles, panels, pictures, labels and
// buttons - each drawn in the game's theme.
#include <functional>
#include <string>

#include "core/ui/Theme.h"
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

// A rectangle on `go` between two anchors, at `position` with `size` (offsets to the anchors).
engine::RectTransform* Rect(engine::GameObject* go, engine::Vec2 anchorMin, engine::Vec2 anchorMax,
                            engine::Vec2 position, engine::Vec2 size);
// A child rectangle filling its parent.
engine::RectTransform* Fill(const char* name, engine::Transform* parent);
// A themed panel of `kind` at one anchor point of its parent; it keeps taps off what lies under it.
engine::Image* Panel(const char* name, engine::Transform* parent, Theme::PanelKind kind, engine::Vec2 anchor,
                     engine::Vec2 size);
// A themed panel filling its parent, behind everything else of it.
engine::Image* Backdrop(const char* name, engine::Transform* parent, Theme::PanelKind kind);
// A picture that keeps its aspect; none draws nothing until a sprite is set.
engine::Image* Picture(const char* name, engine::Transform* parent, engine::SpritePtr sprite, engine::Vec2 anchor,
                       engine::Vec2 size);
engine::Text* Label(const char* name, engine::Transform* parent, const std::string& text, Theme::TextRole role,
                    Theme::Surface surface, engine::Vec2 anchor, engine::Vec2 box);
// Makes `go` (which draws something) a button that runs `onClick`.
engine::Button* TapArea(engine::GameObject* go, std::function<void()> onClick);
// A themed button with a label, an icon, or both.
engine::Button* ThemedButton(const char* name, engine::Transform* parent, Theme::ButtonKind kind,
                             const std::string& label, const std::string& iconKey, engine::Vec2 anchor,
                             engine::Vec2 position, engine::Vec2 size);

}  // namespace Quests::Builders::Widgets
