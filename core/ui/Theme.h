#pragma once
// Theme: the one look of the game. Every builder takes its colours, fonts, text sizes and the
// pictures of its panels, tiles, buttons and badges from here, so that a screen built today
// and a screen built next month sit side by side without a seam. Sizes are canvas units of
// the 1080 x 1920 reference phone.
//
// The rules the helpers keep:
// - a text sits either on a light surface (cream panels, pale buttons) or on a dark one
//   (the sky, dark pills, coloured buttons); StyleText picks a colour with a contrast of at
//   least 4.5:1 against it, and texts on pictures or coloured buttons also get a dark outline
//   so they stay legible whatever is drawn behind them;
// - panels, pills, bars and buttons are rounded pictures drawn sliced, tinted by a palette
//   colour; no builder picks a raw colour of its own;
// - a button always shows an icon or a label (ButtonIcon, ButtonLabel).
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Theme {

// ---------------------------------------------------------------- palette
namespace Colors {
// Backgrounds (flat fallbacks behind the background pictures).
inline constexpr engine::Color LoadingBackground{0.153f, 0.125f, 0.318f, 1};  // deep dusk violet
inline constexpr engine::Color MergeBackground{0.486f, 0.769f, 0.431f, 1};    // meadow green
inline constexpr engine::Color TownBackground{0.545f, 0.776f, 0.945f, 1};     // morning sky
inline constexpr engine::Color WindowClear{0.102f, 0.086f, 0.2f, 1};          // behind everything

// Panels.
inline constexpr engine::Color Panel{1.0f, 0.965f, 0.894f, 1};        // cream window
inline constexpr engine::Color PanelBorder{0.839f, 0.639f, 0.4f, 1};  // its warm rim
inline constexpr engine::Color PanelDark{0.208f, 0.161f, 0.361f, 0.88f};  // pills and bars on pictures
inline constexpr engine::Color Shade{0.09f, 0.07f, 0.16f, 0.6f};          // dims the screen under a window

// Text.
inline constexpr engine::Color TextOnLight{0.239f, 0.157f, 0.102f, 1};  // dark cocoa
inline constexpr engine::Color TextMutedOnLight{0.42f, 0.302f, 0.227f, 1};
inline constexpr engine::Color TextOnDark{1, 1, 1, 1};
inline constexpr engine::Color TextMutedOnDark{0.91f, 0.878f, 1.0f, 1};
inline constexpr engine::Color Outline{0.165f, 0.102f, 0.235f, 1};  // the outline of texts on pictures
inline constexpr engine::Color Shadow{0.0f, 0.0f, 0.0f, 0.35f};

// Accents.
inline constexpr engine::Color Accent{1.0f, 0.706f, 0.176f, 1};      // lantern gold
inline constexpr engine::Color AccentDark{0.796f, 0.435f, 0.059f, 1};
inline constexpr engine::Color Highlight{1.0f, 0.902f, 0.353f, 1};   // a selected tile's glow
inline constexpr engine::Color Positive{0.29f, 0.725f, 0.267f, 1};
inline constexpr engine::Color Warning{0.898f, 0.282f, 0.302f, 1};

// Buttons, by kind (the face; labels follow the rules above).
inline constexpr engine::Color ButtonPrimary{0.298f, 0.725f, 0.267f, 1};    // green: go, play, collect
inline constexpr engine::Color ButtonSecondary{0.235f, 0.549f, 0.906f, 1};  // blue: open, look
inline constexpr engine::Color ButtonFeature{1.0f, 0.604f, 0.18f, 1};       // orange: shop, wheel, quests
inline constexpr engine::Color ButtonDanger{0.898f, 0.282f, 0.302f, 1};     // red: close, cancel
inline constexpr engine::Color ButtonNeutral{1.0f, 0.945f, 0.839f, 1};      // cream: secondary choices
inline constexpr engine::Color ButtonDisabled{0.62f, 0.6f, 0.65f, 1};

// Currencies (bars, numbers on light panels, flying sparks).
inline constexpr engine::Color Coins{1.0f, 0.784f, 0.239f, 1};
inline constexpr engine::Color Gems{0.224f, 0.722f, 0.941f, 1};
inline constexpr engine::Color Energy{0.984f, 0.843f, 0.2f, 1};
inline constexpr engine::Color Stars{1.0f, 0.827f, 0.302f, 1};
inline constexpr engine::Color Experience{0.541f, 0.361f, 0.965f, 1};  // the player level's badge and bar

// Tiles of the grids.
inline constexpr engine::Color TileEmpty{1.0f, 0.98f, 0.918f, 0.92f};
inline constexpr engine::Color TileEmptyAlt{0.961f, 0.918f, 0.808f, 0.92f};  // the checker's second colour
inline constexpr engine::Color TileLocked{0.451f, 0.4f, 0.522f, 1};
inline constexpr engine::Color TileHalfLocked{0.722f, 0.659f, 0.8f, 0.78f};
inline constexpr engine::Color TileSelected{1.0f, 0.902f, 0.353f, 1};
inline constexpr engine::Color TileMergeable{0.557f, 0.906f, 0.471f, 1};
inline constexpr engine::Color Timer{0.235f, 0.549f, 0.906f, 1};  // a duplicate's or a bag's cooldown
}  // namespace Colors

// ---------------------------------------------------------------- fonts and texts
// The two fonts the content names, by the names it writes in its rich-text tags.
inline constexpr const char* kHeadingFont = "HeadingBold SDF";
inline constexpr const char* kDisplayFont = "Display-Regular SDF";

struct FontFile {
  std::string name;  // as texts and tags name it
  std::string file;  // the first file of `candidates` that exists, or empty
  std::vector<std::string> candidates;
};
// The font files the renderer maps the theme's font names to (installed by tools/install-deps).
std::vector<FontFile> FontFiles();

enum class TextRole { Title = 0, Heading = 1, Body = 2, Counter = 3, Small = 4, ButtonLabel = 5 };
// What a text is drawn on.
enum class Surface { Light = 0, Dark = 1, Picture = 2 };

namespace Sizes {
inline constexpr int Title = 120;
inline constexpr int Heading = 64;
inline constexpr int Body = 44;
inline constexpr int Counter = 50;
inline constexpr int Small = 34;
inline constexpr int ButtonLabel = 46;
}  // namespace Sizes

struct TextStyle {
  std::string font;
  int size = Sizes::Body;
  engine::Color color = Colors::TextOnLight;
  engine::Color outline = engine::Color::Clear();  // none when clear
  float outlineWidth = 0;                          // canvas units
  engine::Color shadow = engine::Color::Clear();
  engine::Vec2 shadowOffset{0, 0};                 // canvas units, y up
};
TextStyle TextStyleFor(TextRole role, Surface surface);
// Gives the label the role's font, size and colour for what it is drawn on.
void StyleText(engine::Text* text, TextRole role, Surface surface = Surface::Dark);

// ---------------------------------------------------------------- pictures of the frame
// Sprite keys of the theme's own pictures (drawn by tools/make-pictures, white and tinted).
namespace Sprites {
inline constexpr const char* Panel = "ui/panel";            // rounded window with a rim
inline constexpr const char* Card = "ui/card";              // rounded box without a rim
inline constexpr const char* Pill = "ui/pill";              // counters and labels on pictures
inline constexpr const char* Button = "ui/button";          // rounded face with a darker lip
inline constexpr const char* RoundButton = "ui/button-round";
inline constexpr const char* Badge = "ui/badge";            // a round badge (the level, a count)
inline constexpr const char* Bar = "ui/bar";                // the trough and the fill of bars
inline constexpr const char* Tile = "ui/tile";              // a rounded grid tile
inline constexpr const char* TileFrame = "ui/tile-frame";   // a selected tile's ring
inline constexpr const char* Lock = "ui/lock";              // a padlock for locked tiles
inline constexpr const char* Clock = "ui/clock";            // a cooldown's clock face
inline constexpr const char* Glow = "ui/glow";              // soft light behind effects
inline constexpr const char* Spark = "ui/spark";            // one particle
}  // namespace Sprites

// A sprite of the content by key; none when the content has no such sprite or is not loaded
// (the image then draws its flat colour).
engine::SpritePtr SpriteFor(const std::string& key);

enum class PanelKind { Window = 0, Card = 1, Pill = 2, BarTrough = 3, BarFill = 4, Badge = 5 };
struct PanelStyle {
  const char* sprite;
  engine::Color color;
  Surface surface;  // what texts on it are drawn on
};
PanelStyle PanelStyleFor(PanelKind kind);
// Gives `image` the panel's picture (sliced) and colour.
void StylePanel(engine::Image* image, PanelKind kind);
// Adds (or restyles) the image of `go` as a panel and returns it.
engine::Image* Panel(engine::GameObject* go, PanelKind kind);

enum class ButtonKind { Primary = 0, Secondary = 1, Feature = 2, Danger = 3, Neutral = 4, Round = 5 };
struct ButtonStyle {
  const char* sprite;
  engine::Color face;
  Surface labelSurface;
};
ButtonStyle ButtonStyleFor(ButtonKind kind);
// Gives the button's image the kind's face, a pressed and a disabled tint.
void StyleButton(engine::Button* button, ButtonKind kind);
// Adds an icon picture in the middle of the button (filling `fraction` of it) and returns it.
engine::Image* ButtonIcon(engine::Button* button, const std::string& spriteKey, float fraction = 0.78f);
// Adds a label across the button (or along its bottom edge when it also has an icon).
engine::Text* ButtonLabel(engine::Button* button, const std::string& text, bool underIcon = false);
// The darker lip along a button face's lower edge (canvas units, as the picture draws it).
inline constexpr float kButtonLip = 14;

// Tiles of the grids.
enum class TileLook { Empty = 0, EmptyAlt = 1, Locked = 2, HalfLocked = 3, Selected = 4, Mergeable = 5 };
engine::Color TileColor(TileLook look);

// ---------------------------------------------------------------- legibility
inline constexpr float kMinContrast = 4.5f;
// A themed label too long for its place is set smaller, down to this share of its role's size;
// past that the layout must give it more room.
inline constexpr float kBestFitShare = 0.7f;
// Relative luminance of a colour (sRGB, alpha ignored).
float Luminance(engine::Color c);
// The contrast ratio of two opaque colours, 1..21.
float ContrastRatio(engine::Color a, engine::Color b);
// `over` with its alpha laid on the opaque `under`.
engine::Color Blend(engine::Color under, engine::Color over);

}  // namespace Theme
