#pragma once
// The small scene parts the collection book and the information popup are built from, all in
// the theme: rectangles, labels, pictures, a question-mark card and a full-screen window.
#include <string>

#include "core/ui/Theme.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Collection::Builders {

// A child with a rectangle of `size` around the point `anchor` (fractions of the parent).
engine::RectTransform* Rect(const char* name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 position,
                            engine::Vec2 size);
// A child stretched over its parent, inset by `inset` on every side.
engine::RectTransform* Fill(const char* name, engine::Transform* parent, float inset = 0);
engine::Text* Label(engine::Transform* parent, const char* name, engine::Vec2 anchor, engine::Vec2 position,
                    engine::Vec2 size, Theme::TextRole role, Theme::Surface surface,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A picture of a content sprite, kept in proportion; none as the key leaves it empty.
engine::Image* Picture(engine::Transform* parent, const char* name, const std::string& spriteKey, engine::Vec2 anchor,
                       engine::Vec2 position, engine::Vec2 size);
// A card with a big "?" for what the player has not found yet.
engine::GameObject* QuestionMark(engine::Transform* parent, engine::Vec2 size);
// A round clock face shown while an icon loads.
engine::GameObject* LoadingImage(engine::Transform* parent, engine::Vec2 size);
// A themed button with an icon.
engine::Button* IconButton(engine::Transform* parent, const char* name, engine::Vec2 anchor, engine::Vec2 position,
                           engine::Vec2 size, Theme::ButtonKind kind, const char* icon);

}  // namespace Collection::Builders
