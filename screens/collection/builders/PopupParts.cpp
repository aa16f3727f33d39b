/*
 * Thin helpers over the theme's widgets that create one named child each, or a small group, and
 * return it for the caller to adjust further. The larger parts are put together from the smaller
 * ones: the question-mark card from Rect and Label, the clock from Picture. Positions and sizes
 * are given relative to the anchor point, except in Fill, which follows its parent's size.
 */
#include "screens/collection/builders/PopupParts.h"

#include "core/ui/ThemeWidgets.h"

namespace Collection::Builders {

engine::RectTransform* Rect(const char* name, engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 position,
                            engine::Vec2 size) {
  return Theme::Widgets::Rect(engine::GameObject::Create(name, parent), anchor, anchor, position, size);
}

engine::RectTransform* Fill(const char* name, engine::Transform* parent, float inset) {
  auto* rect = engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetAnchoredPosition({0, 0});
  // With the anchors on the parent's corners the size is a difference from the parent's: an inset
  // of 10 gives -20, so a 200 wide parent gets a 180 wide child, centred.
  rect->SetSizeDelta({-2 * inset, -2 * inset});
  return rect;
}

engine::Text* Label(engine::Transform* parent, const char* name, engine::Vec2 anchor, engine::Vec2 position,
                    engine::Vec2 size, Theme::TextRole role, Theme::Surface surface, engine::TextAnchor alignment) {
  // The text starts empty, so the caller has to set it on the returned label.
  return Theme::Widgets::Label(name, parent, "", role, surface, anchor, position, size, alignment);
}

engine::Image* Picture(engine::Transform* parent, const char* name, const std::string& spriteKey, engine::Vec2 anchor,
                       engine::Vec2 position, engine::Vec2 size) {
  // An empty key skips the sprite lookup and gives a picture without a sprite, to be filled later.
  return Theme::Widgets::Picture(name, parent, spriteKey.empty() ? nullptr : Theme::SpriteFor(spriteKey), anchor,
                                 position, size);
}

engine::GameObject* QuestionMark(engine::Transform* parent, engine::Vec2 size) {
  auto* rect = Rect("QuestionMark", parent, {0.5f, 0.5f}, {0, 0}, size);
  auto* card = Theme::Panel(rect->gameObject(), Theme::PanelKind::Pill);
  // The card must not catch presses meant for whatever it lies on.
  card->SetRaycastTarget(false);
  auto* mark = Label(rect, "Mark", {0.5f, 0.5f}, {0, 0}, size, Theme::TextRole::Heading,
                     Theme::PanelStyleFor(Theme::PanelKind::Pill).surface);
  mark->SetText("?");
  return rect->gameObject();
}

engine::GameObject* LoadingImage(engine::Transform* parent, engine::Vec2 size) {
  // Half the given size, so an 80 by 80 slot gets a 40 by 40 clock.
  auto* clock = Picture(parent, "LoadingImage", Theme::Sprites::Clock, {0.5f, 0.5f}, {0, 0}, size * 0.5f);
  // Hidden from the start; the caller switches it on while an icon is loading.
  clock->gameObject()->SetActive(false);
  return clock->gameObject();
}

engine::Button* IconButton(engine::Transform* parent, const char* name, engine::Vec2 anchor, engine::Vec2 position,
                           engine::Vec2 size, Theme::ButtonKind kind, const char* icon) {
  auto* button = Theme::Widgets::ThemedButton(name, parent, kind, "", "", anchor, position, size, {});
  // Always an icon, even without a key: slots set their picture on it later.
  Theme::ButtonIcon(button, icon, 0.66f);
  return button;
}

}  // namespace Collection::Builders
