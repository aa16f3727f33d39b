/*
 * Flattens the frame's draw list into records in painting order, then answers questions about the
 * screen by searching them. Look fills `seen_`, and the hand, hole, popup, cover and screen name
 * queries read that snapshot, so Look has to run first and again after the screen changes. The hit
 * tests and HandNow ask the live scene instead. CoverAt joins the two: a live raycast finds the
 * target, and the snapshot tells what was painted above it.
 */
#include "tests/support/bot/Sight.h"

#include <algorithm>
#include <cmath>

#include "core/ui/Theme.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "screens/tutorial/builders/TutorialTemplates.h"

namespace testsupport::bot {

namespace {

constexpr const char* kRing = "ui/ring";
constexpr const char* kCloseIcon = "icon/button-close";

// An object counts as under itself, and a null object is under nothing.
bool IsUnder(const engine::GameObject* object, const engine::GameObject* root) {
  for (const engine::Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
    if (t->gameObject() == root) return true;
  return false;
}

// Climbs to the ancestor without a parent; `object` must not be null.
const engine::GameObject* RootOf(const engine::GameObject* object) {
  const engine::Transform* t = object->transform();
  while (t->parent()) t = t->parent();
  return t->gameObject();
}

// Something a player would take for a panel: an opaque picture of some size.
bool LooksLikePanel(const Seen& s, engine::Vec2 screen) {
  // On a 1000 x 2000 screen this asks for at least 250 x 160 pixels, which leaves out icons and
  // small buttons.
  return !s.isText && s.alpha >= 0.9f && s.rect.width >= screen.x * 0.25f && s.rect.height >= screen.y * 0.08f;
}

}  // namespace

engine::Vec2 Sight::screen() const {
  return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

// The records keep bare pointers into the scene, so they hold only while those objects live.
void Sight::Look() {
  list_.Build(eng_);
  seen_.clear();
  std::size_t order = 0;
  for (const engine::DrawItem& item : list_.items()) {
    if (!item.graphic) continue;  // a burst of sparks: nothing to read or touch
    Seen s;
    s.graphic = item.graphic;
    s.object = item.graphic->gameObject();
    engine::Canvas* canvas = item.graphic->canvas();
    s.canvas = canvas ? canvas->rootCanvas() : nullptr;
    // Only the part inside the clip is kept, so later size tests and centres are about what shows,
    // not about the whole graphic.
    s.rect = item.clip ? engine::Intersect(item.screenRect, *item.clip) : item.screenRect;
    s.alpha = item.color.a;
    // Counts only the items kept, so the numbers run without gaps and match the index in `seen_`.
    s.order = order++;
    if (item.image && item.image->activeSprite()) s.sprite = item.image->activeSprite()->key;
    if (item.text) {
      s.isText = true;
      s.text = item.text->text();
    }
    seen_.push_back(std::move(s));
  }
}

bool Sight::CoversWindow(const Seen& s) const {
  const engine::Vec2 size = screen();
  // One pixel of slack at each edge absorbs rounding: on a 1080 wide screen, a picture from 0.6 to
  // 1079.2 still covers the width.
  return s.rect.x <= 1 && s.rect.y <= 1 && s.rect.x + s.rect.width >= size.x - 1 && s.rect.y + s.rect.height >= size.y - 1;
}

std::optional<HandSeen> Sight::HandIn(const Seen& s) {
  // A hand almost faded out or shrunk to nothing is no hand yet, so callers never get a tip from
  // it.
  if (s.sprite != Tutorial::Builders::kHandSprite || s.alpha <= 0.05f || s.rect.width < 1) return std::nullopt;
  // The fingertip, found on the picture as drawn: a mirrored hand points the other way.
  const auto* rect = s.graphic->rectTransform();
  const engine::Canvas* canvas = s.graphic->canvas();
  if (!rect || !canvas) return std::nullopt;
  const auto world = rect->GetWorldCorners();
  engine::Vec2 c[4];
  for (int i = 0; i < 4; ++i) c[i] = canvas->WorldToScreenPoint(world[static_cast<std::size_t>(i)]);
  const engine::Vec2 tip = Tutorial::Builders::kHandFingertip;
  HandSeen seen;
  // `tip` is a fraction of the picture: x runs from corner 0 to corner 3, y from corner 0 to
  // corner 1. With corners 0, 3 and 1 at (100,100), (200,100) and (100,300), a tip of (0.25, 0.75)
  // lands at (125, 250). Mirrored, with corner 0 at x = 200 and corner 3 at x = 100, its x becomes
  // 175. Working from corners also follows rotation.
  seen.tip = {c[0].x + (c[3].x - c[0].x) * tip.x + (c[1].x - c[0].x) * tip.y,
              c[0].y + (c[3].y - c[0].y) * tip.x + (c[1].y - c[0].y) * tip.y};
  seen.size = s.rect.width;
  seen.alpha = s.alpha;
  seen.canvas = s.canvas;
  return seen;
}

std::optional<HandSeen> Sight::Hand() const {
  std::optional<HandSeen> hand;
  for (const Seen& s : seen_)
    if (auto seen = HandIn(s)) hand = seen;  // the top-most one
  return hand;
}

// Walks the live images and leaves `seen_` untouched, so the other answers still describe the last
// Look.
std::optional<HandSeen> Sight::HandNow() const {
  std::optional<HandSeen> hand;
  for (engine::Image* image : eng_.FindObjectsOfType<engine::Image>()) {
    const auto& sprite = image->activeSprite();
    if (!sprite || sprite->key != Tutorial::Builders::kHandSprite || !image->isActiveAndEnabled()) continue;
    engine::Canvas* canvas = image->canvas();
    auto* rect = image->rectTransform();
    if (!canvas || !canvas->isActiveAndEnabled() || !rect) continue;
    // Only what HandIn reads needs filling; `order` stays 0 and says nothing here.
    Seen s;
    s.graphic = image;
    s.object = image->gameObject();
    s.canvas = canvas->rootCanvas();
    const auto world = rect->GetWorldCorners();
    engine::Vec2 c[4];
    for (int i = 0; i < 4; ++i) c[i] = canvas->WorldToScreenPoint(world[static_cast<std::size_t>(i)]);
    s.rect = engine::BoundsOf(c);
    s.alpha = image->finalAlpha();
    s.sprite = sprite->key;
    if (auto seen = HandIn(s)) hand = seen;
  }
  return hand;
}

// With a hand showing, only rings on its root canvas count; without one, rings on any canvas do.
std::vector<engine::Vec2> Sight::Holes() const {
  const auto hand = Hand();
  std::vector<engine::Vec2> holes;
  for (const Seen& s : seen_)
    if (s.sprite == kRing && s.rect.width > 1 && (!hand || s.canvas == hand->canvas) &&
        s.object->name() == "Ring")
      holes.push_back(s.rect.center());
  return holes;
}

// Tells the tutorial's own pictures from real covers. The hand's picture is a guide on any canvas;
// rings, glows and the plain full-window veil are guides only on the hand's canvas, so without a
// hand they count as covers.
bool Sight::IsGuide(const Seen& s, const engine::Canvas* handCanvas) const {
  if (s.sprite == Tutorial::Builders::kHandSprite) return true;
  if (!handCanvas || s.canvas != handCanvas) return false;
  return s.sprite == kRing || s.sprite == Theme::Sprites::Glow || (s.sprite.empty() && !s.isText && CoversWindow(s));
}

// Searches from the top down, and the first shade that fits decides: when it turns out to be the
// veil or has no panel, lower shades are not tried.
std::optional<PopupSeen> Sight::Popup() const {
  const auto hand = Hand();
  const engine::Vec2 size = screen();
  for (auto shade = seen_.rbegin(); shade != seen_.rend(); ++shade) {
    // A shade is a plain colour between 0.2 and 0.97 alpha; fainter ones hardly dim the screen,
    // and denser ones hide it like a background.
    if (shade->isText || !shade->sprite.empty() || !CoversWindow(*shade) || shade->alpha < 0.2f || shade->alpha > 0.97f)
      continue;
    // The tutorial's veil with its hand is the tutorial, not a popup.
    if (hand && hand->alpha > 0.5f && hand->canvas == shade->canvas) return std::nullopt;
    const Seen* panel = nullptr;
    std::optional<engine::Vec2> close;
    for (const Seen& s : seen_) {
      if (s.order <= shade->order || s.canvas != shade->canvas) continue;
      // The first match is the panel painted lowest above the shade, so panels stacked on it don't
      // replace it. The close icon below works the other way: the last, top-most one wins.
      if (!panel && LooksLikePanel(s, size) && !CoversWindow(s)) panel = &s;
      if (s.sprite == kCloseIcon && s.alpha > 0.5f) close = s.rect.center();
    }
    if (!panel) return std::nullopt;  // a dimmed screen between two steps, not a popup
    PopupSeen popup;
    popup.name = PathOf(RootOf(shade->object));
    popup.canvas = shade->canvas;
    popup.window = panel->rect;
    popup.close = close;
    // Without a close icon the tap goes to the middle of the panel.
    popup.tapAt = close ? *close : panel->rect.center();
    return popup;
  }
  return std::nullopt;
}

engine::GameObject* Sight::TopHit(engine::Vec2 at) const {
  engine::EventSystem* events = engine::EventSystem::current();
  if (!events || !events->isActiveAndEnabled()) return nullptr;
  const auto hits = events->RaycastAll(at);
  return hits.empty() ? nullptr : hits.front().gameObject;
}

// Climbs from the hit object, skipping disabled handlers. When no ancestor handles taps it returns
// the hit object itself, so a non-null result alone does not prove that the tap does anything.
engine::GameObject* Sight::TapTaker(engine::Vec2 at) const {
  engine::GameObject* hit = TopHit(at);
  if (!hit) return nullptr;
  for (engine::Transform* t = hit->transform(); t; t = t->parent()) {
    engine::GameObject* go = t->gameObject();
    if (auto* button = go->GetComponent<engine::Button>(); button && button->isActiveAndEnabled()) return go;
    for (engine::Component* c : go->Components())
      if (c->isActiveAndEnabled() && (c->As<engine::IPointerDownHandler>() || c->As<engine::IPointerClickHandler>() ||
                                      c->As<engine::IBeginDragHandler>()))
        return go;
  }
  return hit;
}

std::string Sight::CoverAt(engine::Vec2 at) const {
  engine::EventSystem* events = engine::EventSystem::current();
  const auto hits = events ? events->RaycastAll(at) : std::vector<engine::RaycastResult>{};
  if (hits.empty()) return {};
  const engine::GameObject* hit = hits.front().gameObject;
  // Where the thing that takes the tap is drawn: its own pictures, or its parent's when it
  // draws none itself (a clear hit area).
  std::optional<std::size_t> targetOrder;
  // The parent is tried only when the hit object drew nothing; for a root object the second entry
  // is null and is skipped.
  for (const engine::GameObject* root : {hit, hit->transform()->parent() ? hit->transform()->parent()->gameObject()
                                                                          : static_cast<const engine::GameObject*>(nullptr)}) {
    if (!root || targetOrder) continue;
    // Takes the target's top-most picture. If it painted at orders 4 and 7, something at 6 is not
    // a cover, while something at 8 can be.
    for (const Seen& s : seen_)
      if (IsUnder(s.object, root)) targetOrder = std::max(targetOrder.value_or(0), s.order);
  }
  if (!targetOrder) return {};
  const auto hand = Hand();
  const engine::Canvas* handCanvas = hand ? hand->canvas : nullptr;
  for (auto s = seen_.rbegin(); s != seen_.rend() && s->order > *targetOrder; ++s) {
    // Texts and pictures fainter than 0.3 don't hide the target, nor do its own children or the
    // tutorial's guides. The test uses the bounding rectangle, so a picture's empty corners count
    // too.
    if (s->isText || s->alpha < 0.3f || !s->rect.Contains(at) || IsUnder(s->object, hit) || IsGuide(*s, handCanvas))
      continue;
    return PathOf(s->object) + (s->sprite.empty() ? std::string() : " (" + s->sprite + ")") + " lies over " +
           PathOf(hit);
  }
  return {};
}

// Does no raycast, so it also works for pictures that take no taps. `picture` must come from the
// current look, because its `order` is compared with the records there.
std::string Sight::CoverOver(const Seen& picture, const engine::GameObject* own) const {
  const engine::Vec2 at = picture.rect.center();
  const auto hand = Hand();
  const engine::Canvas* handCanvas = hand ? hand->canvas : nullptr;
  for (auto s = seen_.rbegin(); s != seen_.rend() && s->order > picture.order; ++s) {
    if (s->isText || s->alpha < 0.3f || !s->rect.Contains(at) || IsUnder(s->object, own) || IsGuide(*s, handCanvas))
      continue;
    return PathOf(s->object) + (s->sprite.empty() ? std::string() : " (" + s->sprite + ")");
  }
  return {};
}

engine::Vec2 Sight::CentreOf(const engine::GameObject& object) {
  if (auto* rect = dynamic_cast<const engine::RectTransform*>(object.transform())) {
    const engine::Rect r = rect->rect();
    // The rectangle's centre is a local point, so it goes through the transform first; the
    // object's position would give the pivot, which may lie off centre.
    const engine::Vec3 centre = rect->TransformPoint({r.center().x, r.center().y, 0});
    return engine::RectTransformUtility::WorldToScreenPoint(*rect, centre);
  }
  // Without a rectangle, the position's x and y are returned as they are, with no conversion to
  // the screen.
  return object.transform()->position().xy();
}

std::string Sight::ScreenName() const {
  std::string name = "(nothing over the whole window)";
  for (auto s = seen_.rbegin(); s != seen_.rend(); ++s)
    if (!s->isText && s->alpha >= 0.95f && CoversWindow(*s)) {
      name = RootOf(s->object)->name();
      break;
    }
  if (const auto popup = Popup()) name += " under the popup " + popup->name;
  if (const auto hand = Hand()) name += " with the tutorial's hand";
  return name;
}

// Prepends each ancestor's name, giving a path from the root down such as "Canvas/Panel/Button".
std::string Sight::PathOf(const engine::GameObject* object) {
  if (!object) return "(none)";
  std::string path = object->name();
  for (const engine::Transform* t = object->transform()->parent(); t; t = t->parent())
    path = t->gameObject()->name() + "/" + path;
  return path;
}

}  // namespace testsupport::bot
