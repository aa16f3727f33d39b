/*
 * Turns the scene's graphics and particle bursts into a flat list sorted for painting. Build
 * filters out what can't show, measures the rest in screen pixels, pairs each item with a sort
 * key, sorts, and then keeps the items alone. Items hold plain pointers into the scene, so a list
 * is good only while those objects live and must be built again after changes.
 */
#include "engine/ui/DrawList.h"

#include <algorithm>
#include <tuple>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// The rectangle a rect transform covers on screen, through its canvas's camera if it has one.
Rect ScreenRectOf(const RectTransform& rt, const Canvas& canvas) {
  auto world = rt.GetWorldCorners();
  Vec2 screen[4];
  for (int i = 0; i < 4; ++i) screen[i] = canvas.WorldToScreenPoint(world[static_cast<std::size_t>(i)]);
  return BoundsOf(screen);
}

// Fields stand in order of weight: a later one decides only when all before it are equal.
struct SortKey {
  int overlay;  // camera canvases (0) under overlays (1)
  float cameraDepth;
  int layer;
  int order;
  std::size_t hierarchy;
  // The tuple refers to these fields rather than copying them, so it must not outlive the key.
  auto tie() const { return std::tie(overlay, cameraDepth, layer, order, hierarchy); }
};

// Where a thing drawn on `canvas` sorts: its root's overlay and camera, then its sorting canvas.
SortKey KeyOf(Canvas& canvas, std::size_t hierarchy) {
  // Layer and order may come from a nested canvas that overrides sorting, while overlay and camera
  // depth are always the root's.
  const Canvas* sorting = canvas.sortingCanvas();
  Canvas* root = canvas.rootCanvas();
  SortKey key{};
  key.overlay = root->isOverlay() ? 1 : 0;
  Camera* cam = root->eventCamera();
  key.cameraDepth = cam ? cam->depth() : 0;
  key.layer = sorting->sortingLayerIndex();
  key.order = sorting->sortingOrder();
  key.hierarchy = hierarchy;
  return key;
}

}  // namespace

Rect BoundsOf(const Vec2 (&corners)[4]) {
  float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
  // Taking the extremes of all four corners keeps the result right for turned or mirrored
  // rectangles.
  for (const Vec2& c : corners) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  // Rectangles that merely touch count as apart. An empty result stays empty when intersected
  // again, so a chain of masks can't reopen a closed clip.
  if (x1 <= x0 || y1 <= y0) return {a.x, a.y, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

void DrawList::Build(const Engine& eng) {
  items_.clear();
  std::vector<std::pair<SortKey, DrawItem>> keyed;
  std::vector<Graphic*> graphics = eng.FindObjectsOfType<Graphic>();
  for (std::size_t index = 0; index < graphics.size(); ++index) {
    // The index counts skipped graphics too; the gaps do no harm, since only the order matters.
    Graphic* g = graphics[index];
    if (!g->isActiveAndEnabled()) continue;
    auto* image = dynamic_cast<const Image*>(g);
    auto* text = dynamic_cast<const Text*>(g);
    if (!image && !text) continue;
    RectTransform* rt = g->rectTransform();
    Canvas* canvas = g->canvas();
    if (!rt || !canvas || !canvas->isActiveAndEnabled()) continue;
    // A mask that hides its own graphic still clips the children.
    if (image) {
      bool hidden = false;
      for (Mask* m : g->gameObject()->GetComponents<Mask>())
        if (m->isActiveAndEnabled() && !m->showMaskGraphic()) hidden = true;
      if (hidden) continue;
    }
    DrawItem item;
    item.graphic = g;
    item.image = image;
    item.text = text;
    item.screenRect = ScreenRectOf(*rt, *canvas);
    Rect local = rt->rect();
    // Measured from the rectangle on screen, so scales anywhere above it are included: 50 units
    // covering 100 pixels give 2. A flat rectangle falls back to its width, and one with no size
    // to the root's factor.
    item.unitScale = local.height > 0 ? item.screenRect.height / local.height
                     : local.width > 0 ? item.screenRect.width / local.width
                                       : canvas->rootCanvas()->scaleFactor();
    item.color = g->drawnColor();
    // Replaces the alpha of the drawn colour, so the visibility test below sees the final value.
    item.color.a = g->finalAlpha();
    if (item.color.a <= 0) continue;
    // Starts at the parent, so a mask clips what is below it but not the graphic on its own
    // object.
    for (Transform* t = rt->parent(); t; t = t->parent()) {
      for (Mask* m : t->gameObject()->GetComponents<Mask>()) {
        if (!m->isActiveAndEnabled()) continue;
        auto* maskRect = dynamic_cast<const RectTransform*>(m->transform());
        if (!maskRect) continue;
        Rect r = ScreenRectOf(*maskRect, *canvas);
        // The first mask sets the clip and each further one can only shrink it. With no mask the
        // clip stays unset, which differs from an empty one.
        item.clip = item.clip ? Intersect(*item.clip, r) : r;
      }
    }
    if (item.clip) {
      // Wholly outside its masks: nothing of it shows.
      Rect seen = Intersect(item.screenRect, *item.clip);
      if (seen.width <= 0 || seen.height <= 0) continue;
    }

    keyed.emplace_back(KeyOf(*canvas, index), item);
  }
  const std::vector<ParticleSystem*> effects = eng.FindObjectsOfType<ParticleSystem>();
  for (ParticleSystem* fx : effects) {
    if (!fx->isActiveAndEnabled()) continue;
    const float age = fx->BurstAge();
    // A negative age means there is no burst to show.
    if (age < 0) continue;
    auto* rt = dynamic_cast<RectTransform*>(fx->transform());
    Canvas* canvas = fx->GetComponentInParent<Canvas>();
    if (!rt || !canvas || !canvas->isActiveAndEnabled()) continue;
    DrawItem item;
    item.particles = fx;
    item.age = age;
    item.screenRect = ScreenRectOf(*rt, *canvas);
    Rect local = rt->rect();
    item.unitScale = local.height > 0 ? item.screenRect.height / local.height : canvas->rootCanvas()->scaleFactor();
    item.color = fx->look().color;
    // One past the last graphic's index, so it sorts above every graphic with the same layer and
    // order. Effects share this value.
    keyed.emplace_back(KeyOf(*canvas, graphics.size()), item);  // over the graphics of its canvas
  }
  // Stable, so effects with equal keys keep the order in which they were found.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first.tie() < b.first.tie(); });
  items_.reserve(keyed.size());
  for (auto& [key, item] : keyed) items_.push_back(item);
}

}  // namespace engine
