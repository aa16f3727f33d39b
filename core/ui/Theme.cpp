/*
 * Turns a role, surface or kind into fonts, colours and sprite keys, then writes them onto engine
 * components. The lookups such as TextStyleFor and ButtonStyleFor touch no component; StyleText,
 * StylePanel and StyleButton apply their results and can be run again on the same component to
 * restyle it. Building a button depends on order: StyleButton sets the face colour that
 * ButtonLabel reads to choose its text colour, and ButtonIcon has to run before a label that goes
 * under the icon. Sprites come from the configuration database, and a lookup that throws a
 * standard exception yields no sprite.
 */
#include "core/ui/Theme.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>

#include "core/database/ConfigurationDatabase.h"
#include "core/database/Database.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Contrast.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Theme {

namespace {

// Alpha is carried over unscaled, so a darkened tint does not also turn see-through.
engine::Color Scaled(engine::Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// The new child covers its parent exactly: the anchors sit on the parent's corners and the offsets
// are zero. Callers then pull the anchors or offsets in to leave margins.
engine::RectTransform* ChildRect(const char* name, engine::Transform* parent) {
  auto* rect = engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
  return rect;
}

}  // namespace

std::vector<FontFile> FontFiles() {
  // Rounded faces for a friendly read; DejaVu (always installed) where they are missing.
  std::vector<FontFile> fonts{
      {kHeadingFont, "",
       {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}},
      {kDisplayFont, "",
       {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}},
  };
  // Candidates are tried in the order listed and the first one found wins, so a preferred face has
  // to stand before its fallback. When none exists, file stays empty.
  for (FontFile& f : fonts) {
    for (const std::string& c : f.candidates) {
      // With an error code, a path that cannot be checked counts as missing instead of throwing.
      std::error_code ec;
      if (std::filesystem::exists(c, ec)) {
        f.file = c;
        break;
      }
    }
  }
  return fonts;
}

// The role settles font and size first, because the surface step derives its shadow and outline
// from that size. On a light surface the outline and shadow keep their clear defaults.
TextStyle TextStyleFor(TextRole role, Surface surface) {
  TextStyle s;
  switch (role) {
    case TextRole::Title: s.font = kHeadingFont; s.size = Sizes::Title; break;
    case TextRole::Heading: s.font = kHeadingFont; s.size = Sizes::Heading; break;
    case TextRole::Body: s.font = kDisplayFont; s.size = Sizes::Body; break;
    case TextRole::Counter: s.font = kDisplayFont; s.size = Sizes::Counter; break;
    case TextRole::Small: s.font = kDisplayFont; s.size = Sizes::Small; break;
    case TextRole::ButtonLabel: s.font = kHeadingFont; s.size = Sizes::ButtonLabel; break;
  }
  switch (surface) {
    case Surface::Light:
      s.color = role == TextRole::Small ? Colors::TextMutedOnLight : Colors::TextOnLight;
      break;
    case Surface::Dark:
      s.color = Colors::TextOnDark;
      s.shadow = Colors::Shadow;
      // The offset is negative because y points up and the shadow falls below the text. The floor
      // keeps it visible on small sizes: 34 * 0.05 = 1.7 becomes 2, while a title gets 120 * 0.05
      // = 6.
      s.shadowOffset = {0, -std::max(2.0f, static_cast<float>(s.size) * 0.05f)};
      break;
    case Surface::Picture:
      // On a picture or a coloured face nothing behind is known: the outline carries the contrast.
      s.color = role == TextRole::Title ? Colors::Highlight : Colors::TextOnDark;
      // Outline and shadow grow with the text. A title gets an outline of 120 * 0.09 = 10.8 and a
      // shadow 8.4 down; a small text gets about 3.06, and its shadow of 2.38 is raised to 3.
      s.outline = Colors::Outline;
      s.outlineWidth = std::max(3.0f, static_cast<float>(s.size) * 0.09f);
      s.shadow = Colors::Shadow;
      s.shadowOffset = {0, -std::max(3.0f, static_cast<float>(s.size) * 0.07f)};
      break;
  }
  return s;
}

void StyleText(engine::Text* text, TextRole role, Surface surface) {
  if (!text) return;
  const TextStyle s = TextStyleFor(role, surface);
  text->SetFont(s.font);
  // The size doubles as the upper end of the best fit set next. The lower end is cut to a whole
  // number, so a small text of 34 may shrink to 23 (from 23.8).
  text->SetFontSize(s.size);
  // A longer word (a Polish title, a big number) sets the label smaller rather than past its place.
  text->SetBestFit(static_cast<int>(static_cast<float>(s.size) * kBestFitShare));
  text->SetColor(s.color);
  // Set even when the style has none, so a label restyled from a picture to a light surface loses
  // its old outline and shadow.
  text->SetOutline(s.outline, s.outlineWidth);
  text->SetShadow(s.shadow, s.shadowOffset);
}

engine::SpritePtr SpriteFor(const std::string& key) {
  try {
    return ConfigurationDatabase::Get().database().FindSprite(key);
  } catch (const std::exception&) {
    return nullptr;  // the database's own load reports what is broken
  }
}

PanelStyle PanelStyleFor(PanelKind kind) {
  switch (kind) {
    case PanelKind::Window: return {Sprites::Panel, Colors::Panel, Surface::Light};
    case PanelKind::Card: return {Sprites::Card, Colors::Panel, Surface::Light};
    case PanelKind::Pill: return {Sprites::Pill, Colors::PanelDark, Surface::Dark};
    case PanelKind::BarTrough: return {Sprites::Bar, Colors::PanelDark, Surface::Dark};
    case PanelKind::BarFill: return {Sprites::Bar, Colors::Accent, Surface::Picture};
    case PanelKind::Badge: return {Sprites::Badge, Colors::Experience, Surface::Picture};
  }
  // Reached just for a value outside the enum, which is drawn as a card.
  return {Sprites::Card, Colors::Panel, Surface::Light};
}

void StylePanel(engine::Image* image, PanelKind kind) {
  if (!image) return;
  const PanelStyle s = PanelStyleFor(kind);
  image->SetSprite(SpriteFor(s.sprite));
  // Badges keep their round shape; the rest stretch between their rounded corners.
  image->SetType(kind == PanelKind::Badge ? engine::Image::Type::Simple : engine::Image::Type::Sliced);
  // Written for both outcomes, so an image that was a badge before can become a stretched panel
  // again.
  image->SetPreserveAspect(kind == PanelKind::Badge);
  image->SetColor(s.color);
}

engine::Image* Panel(engine::GameObject* go, PanelKind kind) {
  if (!go) return nullptr;
  auto* image = go->GetComponent<engine::Image>();
  // An image already on the object is reused, so calling this again restyles it instead of adding
  // a second one.
  if (!image) image = go->AddComponent<engine::Image>();
  StylePanel(image, kind);
  return image;
}

ButtonStyle ButtonStyleFor(ButtonKind kind) {
  switch (kind) {
    case ButtonKind::Primary: return {Sprites::Button, Colors::ButtonPrimary, Surface::Picture};
    case ButtonKind::Secondary: return {Sprites::Button, Colors::ButtonSecondary, Surface::Picture};
    case ButtonKind::Feature: return {Sprites::Button, Colors::ButtonFeature, Surface::Picture};
    case ButtonKind::Danger: return {Sprites::Button, Colors::ButtonDanger, Surface::Picture};
    case ButtonKind::Neutral: return {Sprites::Button, Colors::ButtonNeutral, Surface::Light};
    case ButtonKind::Round: return {Sprites::RoundButton, Colors::ButtonNeutral, Surface::Light};
  }
  return {Sprites::Button, Colors::ButtonNeutral, Surface::Light};
}

void StyleButton(engine::Button* button, ButtonKind kind) {
  if (!button) return;
  auto* image = button->GetComponent<engine::Image>();
  // The face has to exist before it can be styled and named as the button's target graphic below.
  if (!image) image = button->gameObject()->AddComponent<engine::Image>();
  const ButtonStyle s = ButtonStyleFor(kind);
  image->SetSprite(SpriteFor(s.sprite));
  image->SetType(kind == ButtonKind::Round ? engine::Image::Type::Simple : engine::Image::Type::Sliced);
  image->SetPreserveAspect(kind == ButtonKind::Round);
  image->SetColor(s.face);
  image->SetRaycastTarget(true);
  button->SetTargetGraphic(image);
  engine::ColorBlock colors;
  // Normal, highlighted and selected share plain white, so hovering or selecting does not change
  // the face. Pressing uses a grey of 0.82 and disabling a slightly bluish grey.
  colors.normalColor = engine::Color::White();
  colors.highlightedColor = engine::Color::White();
  colors.selectedColor = engine::Color::White();
  colors.pressedColor = Scaled(engine::Color::White(), 0.82f);
  colors.disabledColor = {0.7f, 0.7f, 0.72f, 1};
  button->SetColors(colors);
}

engine::Image* ButtonIcon(engine::Button* button, const std::string& spriteKey, float fraction) {
  if (!button) return nullptr;
  // Each call adds another child. The name matters: ButtonLabel finds the icon by it.
  auto* rect = ChildRect("Icon", button->transform());
  // Half of what the icon leaves free goes to each side: a fraction of 0.78 gives 0.11, so the
  // anchors run from 0.11 to 0.89. The clamp keeps the rectangle from vanishing or growing past
  // the button.
  const float inset = (1 - std::clamp(fraction, 0.1f, 1.0f)) / 2;
  rect->SetAnchorMin({inset, inset});
  rect->SetAnchorMax({1 - inset, 1 - inset});
  auto* icon = rect->gameObject()->AddComponent<engine::Image>();
  icon->SetSprite(SpriteFor(spriteKey));
  icon->SetPreserveAspect(true);
  // The icon lies over the face, so it must let taps through to the button's own image.
  icon->SetRaycastTarget(false);
  return icon;
}

engine::Text* ButtonLabel(engine::Button* button, const std::string& text, bool underIcon) {
  if (!button) return nullptr;
  auto* rect = ChildRect("Label", button->transform());
  // Dark text where the face is pale enough for it; an outlined light text on the others.
  Surface surface = Surface::Picture;
  // The face may be translucent, and a contrast ratio needs opaque colours, so it is first blended
  // over the window's clear colour. A button without an image keeps the outlined style.
  if (auto* image = button->GetComponent<engine::Image>())
    if (Theme::ContrastRatio(Theme::Blend(Colors::WindowClear, image->color()), Colors::TextOnLight) >= kMinContrast)
      surface = Surface::Light;
  auto* label = rect->gameObject()->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  label->SetRaycastTarget(false);
  if (underIcon) {
    // Under an icon the label takes the lower part of the face, above the button's lip, and the
    // icon moves up to make room: neither sits on the button's edge.
    rect->SetAnchorMin({0.06f, 0});
    rect->SetAnchorMax({0.94f, 0.4f});
    // The bottom edge ends up 14 + 2 = 16 units above the button's edge, clear of the lip.
    rect->SetOffsetMin({0, kButtonLip + 2});
    rect->SetOffsetMax({0, 2});
    if (engine::Transform* iconObject = button->transform()->Find("Icon"))
      if (auto* icon = iconObject->As<engine::RectTransform>()) {
        // The horizontal anchors stay as ButtonIcon set them; only the vertical ones change.
        // Starting at 0.42 leaves a narrow gap over the label, whose anchors end at 0.4.
        icon->SetAnchorMin({icon->anchorMin().x, 0.42f});
        icon->SetAnchorMax({icon->anchorMax().x, 0.94f});
      }
    StyleText(label, TextRole::Small, Surface::Picture);
  } else {
    // Padding inside the face: 12 units at the left and right, 8 at the top and bottom.
    rect->SetOffsetMin({12, 8});
    rect->SetOffsetMax({-12, -8});
    StyleText(label, TextRole::ButtonLabel, surface);
  }
  return label;
}

engine::Color TileColor(TileLook look) {
  switch (look) {
    case TileLook::Empty: return Colors::TileEmpty;
    case TileLook::EmptyAlt: return Colors::TileEmptyAlt;
    case TileLook::Locked: return Colors::TileLocked;
    case TileLook::HalfLocked: return Colors::TileHalfLocked;
    case TileLook::Selected: return Colors::TileSelected;
    case TileLook::Mergeable: return Colors::TileMergeable;
  }
  return Colors::TileEmpty;
}

float Luminance(engine::Color c) { return engine::Luminance(c); }

float ContrastRatio(engine::Color a, engine::Color b) { return engine::ContrastRatio(a, b); }

engine::Color Blend(engine::Color under, engine::Color over) { return engine::BlendOver(under, over); }

}  // namespace Theme
