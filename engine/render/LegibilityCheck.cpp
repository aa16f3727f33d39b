/*
 * Reads a frame's draw list for texts too faint against what is behind them and for buttons that
 * show nothing to tell them by. Each text goes through Hidden first and, if some of it shows,
 * through CheckText, which compares its letter colours with the backdrop at a few sample points.
 * Both rely on the list being in paint order: items before a text are its backdrop, items after it
 * may cover it. CheckButton then looks for an icon or label among the items of each active button
 * and its children. Findings are gathered in one list, texts before buttons.
 */
#include "engine/render/LegibilityCheck.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Contrast.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Climbs from the object to its root, putting each parent's name in front, as in
// "Menu/Panel/Label".
std::string PathOf(const GameObject* go) {
  std::string path = go->name();
  for (Transform* t = go->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
  return path;
}

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// An empty string counts as blank too.
bool Blank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\n' || c == '\t'; });
}

// Where in its picture a point of a drawn image falls; a sliced image keeps its borders at
// their size, so its middle maps onto the picture's middle.
Vec2 PictureUv(const DrawItem& item, const Sprite& sprite, Vec2 p) {
  const Rect& r = item.screenRect;
  // A rectangle with no width or height would divide by zero, so the picture's middle stands in.
  float u = r.width > 0 ? (p.x - r.x) / r.width : 0.5f, v = r.height > 0 ? (p.y - r.y) / r.height : 0.5f;
  if (item.image->type() != Image::Type::Sliced || sprite.border <= 0 || sprite.width <= 0 || sprite.height <= 0)
    return {u, v};
  // The border's size on screen, held to half the rectangle so that opposite borders cannot cross
  // in a small one.
  const float b = std::min({static_cast<float>(sprite.border) * item.unitScale, r.width / 2, r.height / 2});
  // Maps one axis in three parts. With a border of 10 in a picture of 100, drawn 300 wide at scale
  // 1, a point 5 in gives 0.05, one at 150 gives 0.1 + 140 / 280 * 0.8 = 0.5, and one at 295 gives
  // 0.95.
  auto axis = [&](float at, float start, float size, float pictureSize) {
    const float bu = static_cast<float>(sprite.border) / pictureSize;
    const float d = at - start;
    if (b <= 0) return 0.5f;
    if (d < b) return d / b * bu;
    if (d > size - b) return 1 - (size - d) / b * bu;
    // When the borders meet, the middle has no width; the floor of 1e-3 keeps the division finite
    // for a point exactly where they touch.
    return bu + (d - b) / std::max(1e-3f, size - 2 * b) * (1 - 2 * bu);
  };
  return {axis(p.x, r.x, r.width, static_cast<float>(sprite.width)), axis(p.y, r.y, r.height, static_cast<float>(sprite.height))};
}

// True when a filled image leaves the point out (the straight fills; the round ones count whole).
bool OutsideFill(const DrawItem& item, Vec2 uv) {
  const Image& image = *item.image;
  if (image.type() != Image::Type::Filled) return false;
  const float amount = image.fillAmount();
  if (image.fillMethod() == Image::FillMethod::Horizontal)
    return image.fillOrigin() == 1 ? uv.x < 1 - amount : uv.x > amount;
  if (image.fillMethod() == Image::FillMethod::Vertical)
    return image.fillOrigin() == 1 ? uv.y < 1 - amount : uv.y > amount;
  // A round fill is left out only when it is empty; any other amount counts as covering its whole
  // rectangle.
  return amount <= 0;
}

bool Inside(const DrawItem& item, Vec2 p) {
  if (!item.screenRect.Contains(p)) return false;
  return !item.clip || item.clip->Contains(p);
}

// The colour the player sees at `p` from the images painted before item `upTo`.
Color BackdropAt(const std::vector<DrawItem>& items, std::size_t upTo, Vec2 p, const LegibilityOptions& options) {
  // Starts from the clear colour and blends upwards, so see-through layers tint what is below
  // them. Texts painted earlier are not counted.
  Color seen = options.clear;
  for (std::size_t j = 0; j < upTo; ++j) {
    const DrawItem& under = items[j];
    if (!under.image || !Inside(under, p)) continue;
    Color c = under.graphic->drawnColor();
    const SpritePtr& sprite = under.image->activeSprite();
    Vec2 uv = sprite ? PictureUv(under, *sprite, p) : Vec2{0.5f, 0.5f};
    if (OutsideFill(under, uv)) continue;
    if (sprite) {
      std::optional<Color> texel = options.texel && !sprite->file.empty() ? options.texel(*sprite, uv.x, uv.y) : std::nullopt;
      // A sampled texel takes the place of the sprite's own colour, which serves only when there
      // is no texel to read.
      c = Times(c, texel ? *texel : sprite->color);
    }
    seen = BlendOver(seen, c);
  }
  return seen;
}

// Points inside the part of a label's rectangle its letters cover, by the font metric.
std::vector<Vec2> LetterPoints(const DrawItem& item) {
  const Text& text = *item.text;
  const Rect& r = item.screenRect;
  const float w = std::min(r.width, text.preferredWidth() * item.unitScale);
  const float h = std::min(r.height, text.preferredHeight() * item.unitScale);
  const int anchor = static_cast<int>(text.alignment());
  // The alignment's number runs through three columns from the left, then three rows from the top:
  // 5 is column 2, row 1, the right edge at middle height. With y up, the top row is the one at
  // r.y + r.height - h.
  const int column = anchor % 3, row = anchor / 3;
  const float x = column == 0 ? r.x : column == 1 ? r.x + (r.width - w) / 2 : r.x + r.width - w;
  const float y = row == 0 ? r.y + r.height - h : row == 1 ? r.y + (r.height - h) / 2 : r.y;
  // Three points at middle height stand for the whole label: letters 100 wide from x = 40 are
  // sampled at 90, 60 and 120.
  return {{x + w * 0.5f, y + h * 0.5f}, {x + w * 0.2f, y + h * 0.5f}, {x + w * 0.8f, y + h * 0.5f}};
}

// The colours the label's letters are drawn in: its own and those of its coloured runs.
std::vector<Color> LetterColors(const Text& text) {
  const Color own = text.drawnColor();
  std::vector<Color> out;
  if (!text.supportRichText()) return {own};
  for (const RichTextRun& run : ParseRichText(text.text())) {
    // Inline sprites, glyphs and blank runs draw no letters in a text colour, so they must not add
    // one to the comparison.
    if (!run.sprite.empty() || run.glyph >= 0 || Blank(run.text)) continue;
    // A run's colour replaces the label's, but the label's alpha still applies: a run at 1 in a
    // label at 0.5 is drawn at 0.5.
    out.push_back(run.color ? Color{run.color->r, run.color->g, run.color->b, run.color->a * own.a} : own);
  }
  if (out.empty()) out.push_back(own);
  return out;
}

// True when every letter of text item `i` lies under an opaque picture painted after it: a
// screen over another hides that one's texts, which the player cannot read and need not.
bool Hidden(const std::vector<DrawItem>& items, std::size_t i, const LegibilityOptions& options) {
  for (Vec2 p : LetterPoints(items[i])) {
    bool covered = false;
    // A single picture has to be opaque by itself; two half see-through ones over the same point
    // do not add up to a cover.
    for (std::size_t j = i + 1; j < items.size() && !covered; ++j) {
      const DrawItem& over = items[j];
      if (!over.image || over.color.a < 0.99f || !Inside(over, p)) continue;
      const SpritePtr& sprite = over.image->activeSprite();
      if (!sprite) {
        covered = true;
        continue;
      }
      const Vec2 uv = PictureUv(over, *sprite, p);
      if (OutsideFill(over, uv)) continue;
      const std::optional<Color> texel =
          options.texel && !sprite->file.empty() ? options.texel(*sprite, uv.x, uv.y) : std::nullopt;
      covered = (texel ? texel->a : sprite->color.a) >= 0.99f;
    }
    // One point left open is enough for the text to be checked. The points may be covered by
    // different pictures.
    if (!covered) return false;
  }
  return true;
}

void CheckText(const std::vector<DrawItem>& items, std::size_t i, const LegibilityOptions& options,
               std::vector<LegibilityFinding>& out) {
  const DrawItem& item = items[i];
  const Text& text = *item.text;
  if (Blank(Text::StripRichText(text.text()))) return;
  // Only falls from here. When the clip hides all the sample points it stays at 21, and nothing is
  // reported for any minimum up to that.
  float worst = 21;
  std::string against;
  // An outline counts once it is a full pixel on screen: a width of 0.5 does at scale 2, but not
  // at 1.5.
  const bool outlined = text.hasOutline() && text.outlineWidth() * item.unitScale >= 1;
  for (Vec2 p : LetterPoints(item)) {
    if (item.clip && !item.clip->Contains(p)) continue;
    Color back = BackdropAt(items, i, p, options);
    // Outlined letters are judged against their outline, which is itself blended over the backdrop
    // in case it is see-through.
    if (outlined) back = BlendOver(back, text.outlineColor());
    for (Color letters : LetterColors(text)) {
      // The letters are blended first, so nearly transparent ones come close to their backdrop and
      // get a low ratio whatever their colour.
      const float ratio = ContrastRatio(BlendOver(back, letters), back);
      if (ratio < worst) {
        worst = ratio;
        std::ostringstream s;
        s.precision(2);
        s << std::fixed << "rgb(" << back.r << "," << back.g << "," << back.b << ")";
        // Kept with the worst ratio so the message names the backdrop that caused it.
        against = s.str();
      }
    }
  }
  if (worst < options.minContrast) {
    std::ostringstream s;
    s.precision(2);
    s << std::fixed << "text \"" << Text::StripRichText(text.text()) << "\" has a contrast of " << worst << ":1 against "
      << against << (outlined ? " (its outline)" : "") << ", below " << options.minContrast << ":1";
    out.push_back({PathOf(text.gameObject()), s.str()});
  }
}

// A sprite without a file is not taken for an icon.
bool IsPicture(const Image& image) {
  const SpritePtr& sprite = image.activeSprite();
  return sprite && !sprite->file.empty();
}

void CheckButton(const Button& button, const std::vector<DrawItem>& items, std::vector<LegibilityFinding>& out) {
  const Transform* root = button.transform();
  bool visible = false, labelled = false;
  for (const DrawItem& item : items) {
    if (!item.graphic) continue;
    const GameObject* go = item.graphic->gameObject();
    // Labels and icons usually sit on child objects, so everything below the button counts as part
    // of it.
    if (go != button.gameObject() && !go->transform()->IsChildOf(root)) continue;
    visible = true;
    if (item.text && !Blank(Text::StripRichText(item.text->text()))) labelled = true;
    // Its own face counts as an icon only when it is a picture, not a stretched frame.
    if (item.image && IsPicture(*item.image) &&
        (item.graphic != button.targetGraphic() || item.image->type() != Image::Type::Sliced))
      labelled = true;
  }
  // A button with nothing in the draw list is not reported, since the player sees no button to
  // wonder about.
  if (visible && !labelled)
    out.push_back({PathOf(button.gameObject()), "button shows neither an icon nor a label"});
}

}  // namespace

std::vector<LegibilityFinding> CheckLegibility(const Engine& eng, const DrawList& list, const LegibilityOptions& options) {
  std::vector<LegibilityFinding> out;
  const auto& items = list.items();
  // Hidden texts are skipped before the contrast test, which looks only at what lies beneath a
  // text and would report one nobody can see.
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].text && !Hidden(items, i, options)) CheckText(items, i, options, out);
  for (const Button* button : eng.FindObjectsOfType<Button>())
    if (button->isActiveAndEnabled()) CheckButton(*button, items, out);
  return out;
}

// Gives one line per finding, and an empty string when there are none.
std::string Describe(const std::vector<LegibilityFinding>& findings) {
  std::string s;
  for (const auto& f : findings) s += f.object + ": " + f.problem + "\n";
  return s;
}

}  // namespace engine
