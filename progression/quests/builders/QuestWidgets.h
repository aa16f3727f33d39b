#pragma once
// The small scene pieces the quest builders share: rectangles, boxes, pictures, labels, panels
// and buttons, each drawn in the quests' looks.
#include <functional>
#include <string>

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
// A plain coloured box at one anchor point; `takesTaps` makes it catch the pointer.
engine::Image* Box(const char* name, engine::Transform* parent, engine::Color color, engine::Vec2 anchor,
                   engine::Vec2 size, bool takesTaps = false);
// A picture that keeps its aspect; none draws nothing until a sprite is set.
engine::Image* Picture(const char* name, engine::Transform* parent, engine::SpritePtr sprite, engine::Vec2 anchor,
                       engine::Vec2 size);
engine::Text* Label(const char* name, engine::Transform* parent, const std::string& text, int size,
                    engine::Color color, engine::Vec2 anchor, engine::Vec2 box);
// A filled panel with an edge, behind everything else of its parent.
engine::Image* Panel(const char* name, engine::Transform* parent, engine::Color fill, engine::Color edge);
// Makes `go` (which draws something) a button that runs `onClick`.
engine::Button* TapArea(engine::GameObject* go, std::function<void()> onClick);
// A coloured button with a centred label.
engine::Button* TextButton(const char* name, engine::Transform* parent, const std::string& label, engine::Color fill,
                           engine::Color ink, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
// A sprite of the content by key, or none.
engine::SpritePtr Sprite(const std::string& key);

}  // namespace Quests::Builders::Widgets
