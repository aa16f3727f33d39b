#include "engine/render/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Contrast.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// A line's box holds the font's leading above and below the letters: this much of its height
// may stand out of the rectangle, and is left out when two texts are tested for touching.
constexpr float kLeading = 0.2f;
// Rounding of the layout to whole pixels.
constexpr float kPixelSlack = 2;
// A frame's middle is plain: letters over parts of it this far apart in lightness lie over its
// border (a lip, a rim, a stroke).
constexpr float kFrameContrast = 1.35f;

std::string PathOf(const GameObject* go) {
  std::string path = go->name();
  for (Transform* t = go->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
  return path;
}

bool Blank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\n' || c == '\t'; });
}

bool Empty(const Rect& r) { return r.width <= 0 || r.height <= 0; }

std::string Px(float v) { return std::to_string(static_cast<int>(std::lround(v))); }

// One line of a text the player can see: what of it the masks let through.
struct SeenLine {
  Rect box;
  float height;  // of the whole line, clipped or not
  bool cutAcross = false;  // a mask cuts off its left or right end
};

struct SeenText {
  std::size_t item;
  std::string shown;
  std::vector<SeenLine> lines;
};

// Without the renderer's lines a text is one line of the font metric's size, placed as its
// alignment says.
std::vector<Rect> MetricLines(const DrawItem& item) {
  const Text& text = *item.text;
  const Rect& r = item.screenRect;
  const float w = text.preferredWidth() * item.unitScale, h = text.preferredHeight() * item.unitScale;
  const int anchor = static_cast<int>(text.alignment());
  const int column = anchor % 3, row = anchor / 3;
  const float x = column == 0 ? r.x : column == 1 ? r.x + (r.width - w) / 2 : r.x + r.width - w;
  const float y = row == 0 ? r.y + r.height - h : row == 1 ? r.y + (r.height - h) / 2 : r.y;
  return {{x, y, w, h}};
}

std::vector<SeenText> VisibleTexts(const std::vector<DrawItem>& items, const LayoutOptions& options) {
  std::vector<SeenText> out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const DrawItem& item = items[i];
    if (!item.text) continue;
    const std::string shown = Text::StripRichText(item.text->text());
    if (Blank(shown)) continue;
    const std::vector<Rect>* drawn = options.textLines ? options.textLines(*item.text) : nullptr;
    const std::vector<Rect> lines = drawn ? *drawn : MetricLines(item);
    SeenText seen{i, shown, {}};
    for (const Rect& line : lines) {
      const Rect box = item.clip ? Intersect(line, *item.clip) : line;
      if (Empty(box)) continue;
      const bool cut = box.x > line.x + kPixelSlack || box.x + box.width < line.x + line.width - kPixelSlack;
      seen.lines.push_back({box, line.height, cut});
    }
    if (!seen.lines.empty()) out.push_back(std::move(seen));
  }
  return out;
}

// How far a line stands out of the rectangle beyond what leading and rounding allow, with the
// side it does so on; none when it fits.
std::optional<std::string> Overflow(const SeenLine& line, const Rect& r) {
  const float vertical = std::max(kPixelSlack, kLeading * line.height);
  const Rect& b = line.box;
  const float left = r.x - b.x, right = b.x + b.width - (r.x + r.width);
  const float below = r.y - b.y, above = b.y + b.height - (r.y + r.height);
  if (left > kPixelSlack) return Px(left) + " px past its left edge";
  if (right > kPixelSlack) return Px(right) + " px past its right edge";
  if (below > vertical) return Px(below) + " px below it";
  if (above > vertical) return Px(above) + " px above it";
  return std::nullopt;
}

// Points spread over a line's letters, a few pixels apart across, three rows up.
std::vector<Vec2> SamplePoints(const Rect& r) {
  std::vector<Vec2> out;
  const int columns = std::clamp(static_cast<int>(r.width / 6), 7, 64);
  for (int i = 0; i < columns; ++i)
    for (int j = 0; j < 3; ++j)
      out.push_back({r.x + r.width * (0.5f + static_cast<float>(i)) / static_cast<float>(columns),
                     r.y + r.height * (0.5f + static_cast<float>(j)) / 3});
  return out;
}

// The part of a line that holds its letters.
Rect Letters(const SeenLine& line) {
  const float trim = kLeading * line.height;
  Rect r = line.box;
  r.x += 1;
  r.width -= 2;
  r.y += trim;
  r.height -= 2 * trim;
  return r;
}

// The colour of a picture at `p` in its settled look (a canvas group's fade left out).
Color ColorAt(const DrawItem& item, Vec2 p, const LayoutOptions& options) {
  Color c = item.graphic->drawnColor();
  const SpritePtr& sprite = item.image->activeSprite();
  if (sprite) {
    const Vec2 uv = PictureUv(item, *sprite, p);
    std::optional<Color> texel = options.texel && !sprite->file.empty() ? options.texel(*sprite, uv.x, uv.y) : std::nullopt;
    const Color t = texel ? *texel : sprite->color;
    c = {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
  }
  return c;
}

float AlphaAt(const DrawItem& item, Vec2 p, const LayoutOptions& options) { return ColorAt(item, p, options).a; }

// True when an opaque picture painted between items `below` and `above` covers `p`, so the
// lower one does not show there.
bool HiddenBetween(const std::vector<DrawItem>& items, std::size_t below, std::size_t above, Vec2 p,
                   const LayoutOptions& options) {
  for (std::size_t k = below + 1; k < above; ++k) {
    const DrawItem& cover = items[k];
    if (!cover.image || !cover.screenRect.Contains(p) || (cover.clip && !cover.clip->Contains(p))) continue;
    if (cover.image->type() == Image::Type::Filled) continue;  // a bar covers only what it has filled
    if (AlphaAt(cover, p, options) >= 0.9f) return true;
  }
  return false;
}

// True when an opaque picture of the text's own canvas, painted after it, covers `p`: part of
// the window the text belongs to lies over it (a badge, a pill, a neighbour's frame).
const DrawItem* CoveredInItsCanvas(const std::vector<DrawItem>& items, std::size_t textItem, Vec2 p,
                                   const LayoutOptions& options) {
  const Canvas* own = items[textItem].graphic->canvas();
  const Canvas* sorting = own ? own->sortingCanvas() : nullptr;
  for (std::size_t k = textItem + 1; k < items.size(); ++k) {
    const DrawItem& cover = items[k];
    if (!cover.image || !cover.screenRect.Contains(p) || (cover.clip && !cover.clip->Contains(p))) continue;
    const Canvas* c = cover.graphic->canvas();
    if (!c || c->sortingCanvas() != sorting || cover.image->type() == Image::Type::Filled) continue;
    if (AlphaAt(cover, p, options) >= 0.9f) return &cover;
  }
  return nullptr;
}

// The picture a text is laid on at `p`: the top-most opaque one of its own canvas painted
// before it (a bar's fill and see-through shades left out). A text on a canvas of its own (a
// message floating over the board) is laid on nothing.
const DrawItem* BackdropAt(const std::vector<DrawItem>& items, std::size_t textItem, Vec2 p, const LayoutOptions& options) {
  const Canvas* own = items[textItem].graphic->canvas();
  const Canvas* sorting = own ? own->sortingCanvas() : nullptr;
  for (std::size_t k = textItem; k-- > 0;) {
    const DrawItem& under = items[k];
    if (!under.image || !under.screenRect.Contains(p) || (under.clip && !under.clip->Contains(p))) continue;
    const Canvas* c = under.graphic->canvas();
    if (!c || c->sortingCanvas() != sorting || under.image->type() == Image::Type::Filled) continue;
    if (AlphaAt(under, p, options) >= 0.9f) return &under;
  }
  return nullptr;
}

// An outline or shadow copy of a label: the same words at nearly the same place.
bool CopyOf(const SeenText& a, const SeenText& b) {
  if (a.shown != b.shown || a.lines.size() != b.lines.size()) return false;
  const Vec2 ca = a.lines.front().box.center(), cb = b.lines.front().box.center();
  const float near = std::max(4.0f, 0.25f * a.lines.front().height);
  return std::fabs(ca.x - cb.x) <= near && std::fabs(ca.y - cb.y) <= near;
}

void CheckTexts(const std::vector<DrawItem>& items, const LayoutOptions& options, std::vector<LegibilityFinding>& out) {
  const std::vector<SeenText> texts = VisibleTexts(items, options);
  for (const SeenText& t : texts) {
    const DrawItem& item = items[t.item];
    for (std::size_t n = 0; n < t.lines.size(); ++n) {
      if (auto off = Overflow(t.lines[n], item.screenRect)) {
        out.push_back({PathOf(item.text->gameObject()),
                       "text \"" + t.shown + "\" is set in " + std::to_string(t.lines.size()) +
                           (t.lines.size() == 1 ? " line" : " lines") + " that leave its rectangle (line " +
                           std::to_string(n + 1) + " reaches " + *off + ")"});
        break;
      }
    }
  }
  // A text lies on one picture, and on a frame (a button's face, a panel) inside its plain
  // middle: one across a picture's edge, or across the lip of its frame (a price half on its
  // button), is drawn where it does not belong.
  for (const SeenText& t : texts) {
    const DrawItem* first = nullptr;
    const DrawItem* second = nullptr;
    bool sampled = false, differs = false;
    float darkest = 1, lightest = 0;
    for (const SeenLine& line : t.lines) {
      const Rect r = Letters(line);
      if (Empty(r)) continue;
      for (const Vec2 p : SamplePoints(r)) {
        if (differs) break;
        const DrawItem* under = BackdropAt(items, t.item, p, options);
        if (!sampled) {
          first = under;
          sampled = true;
        } else if (under != first) {
          second = under;
          differs = true;
        }
        if (under && under->image->type() == Image::Type::Sliced) {
          const float l = Luminance(ColorAt(*under, p, options));
          darkest = std::min(darkest, l);
          lightest = std::max(lightest, l);
        }
      }
    }
    if (differs) {
      // The edge is the smaller picture's.
      auto area = [](const DrawItem* d) { return d ? d->screenRect.width * d->screenRect.height : 1e30f; };
      const DrawItem* edge = area(first) <= area(second) ? first : second;
      out.push_back({PathOf(items[t.item].text->gameObject()),
                     "text \"" + t.shown + "\" sits across the edge of " + PathOf(edge->graphic->gameObject())});
    } else if (first && lightest > darkest && (lightest + 0.05f) / (darkest + 0.05f) > kFrameContrast) {
      out.push_back({PathOf(items[t.item].text->gameObject()),
                     "text \"" + t.shown + "\" sits across the border of " + PathOf(first->graphic->gameObject())});
    }
  }
  // A mask may hide the lines scrolled out of its view, never cut a line's end off.
  for (const SeenText& t : texts)
    for (const SeenLine& line : t.lines)
      if (line.cutAcross) {
        out.push_back({PathOf(items[t.item].text->gameObject()),
                       "text \"" + t.shown + "\" is cut off at its side by the view it is in"});
        break;
      }
  // Some of the letters under a picture of the same window, the others not: the picture sits
  // on the text (a text wholly under one lies behind a window drawn over it, unseen).
  for (const SeenText& t : texts) {
    int covered = 0, points = 0;
    const DrawItem* by = nullptr;
    for (const SeenLine& line : t.lines) {
      const Rect r = Letters(line);
      if (Empty(r)) continue;
      for (const Vec2 p : SamplePoints(r)) {
        ++points;
        if (const DrawItem* cover = CoveredInItsCanvas(items, t.item, p, options)) {
          ++covered;
          by = cover;
        }
      }
    }
    if (covered > 0 && covered < points)
      out.push_back({PathOf(items[t.item].text->gameObject()),
                     "text \"" + t.shown + "\" is partly covered by " + PathOf(by->graphic->gameObject())});
  }
  for (std::size_t a = 0; a < texts.size(); ++a)
    for (std::size_t b = a + 1; b < texts.size(); ++b) {
      if (CopyOf(texts[a], texts[b])) continue;
      bool reported = false;
      for (const SeenLine& la : texts[a].lines) {
        for (const SeenLine& lb : texts[b].lines) {
          const Rect ra = Letters(la), rb = Letters(lb);
          if (Empty(ra) || Empty(rb)) continue;
          const Rect both = Intersect(ra, rb);
          if (Empty(both) || HiddenBetween(items, texts[a].item, texts[b].item, both.center(), options)) continue;
          out.push_back({PathOf(items[texts[b].item].text->gameObject()),
                         "text \"" + texts[b].shown + "\" runs into text \"" + texts[a].shown + "\" (" +
                             PathOf(items[texts[a].item].text->gameObject()) + ") over " + Px(both.width) + " x " +
                             Px(both.height) + " px"});
          reported = true;
          break;
        }
        if (reported) break;
      }
    }
}

// A button the player can reach: what of it shows, if a tap on its middle lands on it.
struct Reachable {
  const Selectable* button;
  Rect box;
};

std::vector<Reachable> ReachableButtons(const Engine& eng, const std::vector<DrawItem>& items) {
  std::vector<Reachable> out;
  const std::vector<EventSystem*> systems = eng.FindObjectsOfType<EventSystem>();
  const EventSystem* events = systems.empty() ? nullptr : systems.front();
  for (const Selectable* button : eng.FindObjectsOfType<Selectable>()) {
    if (!button->isActiveAndEnabled()) continue;
    const DrawItem* face = nullptr;
    for (const DrawItem& item : items) {
      if (!item.graphic) continue;
      if (item.graphic == button->targetGraphic()) {
        face = &item;
        break;
      }
      if (!face && item.graphic->gameObject() == button->gameObject()) face = &item;
    }
    if (!face) continue;
    const Rect box = face->clip ? Intersect(face->screenRect, *face->clip) : face->screenRect;
    if (Empty(box)) continue;
    if (events) {
      const auto hits = events->RaycastAll(box.center());
      const GameObject* top = hits.empty() ? nullptr : hits.front().gameObject;
      if (!top || (top != button->gameObject() && !top->transform()->IsChildOf(button->transform()))) continue;
    }
    out.push_back({button, box});
  }
  return out;
}

void CheckButtons(const Engine& eng, const std::vector<DrawItem>& items, const LayoutOptions& options,
                  std::vector<LegibilityFinding>& out) {
  const float w = options.windowWidth > 0 ? options.windowWidth : static_cast<float>(Screen::width());
  const float h = options.windowHeight > 0 ? options.windowHeight : static_cast<float>(Screen::height());
  const std::vector<Reachable> buttons = ReachableButtons(eng, items);
  for (const Reachable& r : buttons) {
    const Rect& b = r.box;
    std::string off;
    if (b.x < -kPixelSlack) off = Px(-b.x) + " px past the window's left edge";
    else if (b.x + b.width > w + kPixelSlack) off = Px(b.x + b.width - w) + " px past the window's right edge";
    else if (b.y < -kPixelSlack) off = Px(-b.y) + " px below the window";
    else if (b.y + b.height > h + kPixelSlack) off = Px(b.y + b.height - h) + " px above the window";
    if (!off.empty()) out.push_back({PathOf(r.button->gameObject()), "button lies outside the window (" + off + ")"});
  }
  for (std::size_t a = 0; a < buttons.size(); ++a)
    for (std::size_t b = a + 1; b < buttons.size(); ++b) {
      const Rect both = Intersect(buttons[a].box, buttons[b].box);
      if (both.width <= kPixelSlack || both.height <= kPixelSlack) continue;
      out.push_back({PathOf(buttons[b].button->gameObject()), "button overlaps button " +
                                                                  PathOf(buttons[a].button->gameObject()) + " by " +
                                                                  Px(both.width) + " x " + Px(both.height) + " px"});
    }
}

}  // namespace

std::vector<LegibilityFinding> CheckLayout(const Engine& eng, const DrawList& list, const LayoutOptions& options) {
  std::vector<LegibilityFinding> out;
  CheckTexts(list.items(), options, out);
  CheckButtons(eng, list.items(), options, out);
  return out;
}

}  // namespace engine
