#pragma once
// The small scene pieces every screen's builders share - rectangles, pictures, labels and
// buttons - each drawn in the game's theme, so the screens cannot drift apart in how they build them.
#include <string>

#include "core/ui/Theme.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
class Canvas;
class GameObject;
class Transform;
}  // namespace engine

namespace Theme::Widgets {

// Gives `go` a rectangle between two anchors, at `position` with `size` (offsets to the anchors).
engine::RectTransform* Rect(engine::GameObject* go, engine::Vec2 anchorMin, engine::Vec2 anchorMax,
                            engine::Vec2 position = {}, engine::Vec2 size = {});
// A picture that keeps its aspect and never catches a tap; none draws nothing until a sprite is set.
engine::Image* Picture(const std::string& name, engine::Transform* parent, const engine::SpritePtr& sprite,
                       engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);
// A themed label that never catches a tap.
engine::Text* Label(const std::string& name, engine::Transform* parent, const std::string& text, Theme::TextRole role,
                    Theme::Surface surface, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 box,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);

// How much of a button its icon fills: alone, and when a label hangs under it.
struct IconFill {
  float alone;
  float withLabel;
};
// A themed button with an icon (when given) and a label (when given).
engine::Button* ThemedButton(const std::string& name, engine::Transform* parent, Theme::ButtonKind kind,
                             const std::string& icon, const std::string& label, engine::Vec2 anchor,
                             engine::Vec2 position, engine::Vec2 size, IconFill iconFill);

// A new object under `parent` with a rectangle of `size` at one anchor.
engine::GameObject* Child(const std::string& name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 position,
                          engine::Vec2 size);
// A themed panel of `kind` on a new child; it never catches a tap.
engine::Image* PanelAt(const std::string& name, engine::Transform* parent, Theme::PanelKind kind, engine::Vec2 anchor,
                       engine::Vec2 position, engine::Vec2 size);

// Makes `root` a full-screen overlay canvas drawn at `sortingOrder` on the phone's reference size.
engine::Canvas* OverlayCanvas(engine::GameObject* root, int sortingOrder);
// A shade over the whole of `parent` that takes every touch meant for what lies under it.
engine::Image* Shade(engine::Transform* parent);
// An overlay canvas (as OverlayCanvas) with a shade and a window panel of `panelSize` at `panelPosition` from the middle; gives the panel.
engine::RectTransform* ModalWindow(engine::GameObject* root, engine::Vec2 panelSize, int sortingOrder,
                                   engine::Vec2 panelPosition = {});

// A click on `button` calls `action` on `target` for as long as the target lives.
template <class T>
void OnClick(engine::Button* button, T* target, void (T::*action)()) {
  engine::Ref<T> ref = target;
  button->onClick.Add([ref, action] {
    if (ref) (ref.get()->*action)();
  });
}

}  // namespace Theme::Widgets
