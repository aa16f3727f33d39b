#pragma once
// DrawList: what one frame shows, in painting order, worked out from the scene tree without
// touching SDL. Every active, enabled image and text of a canvas becomes one item with its
// rectangle in screen pixels (origin bottom-left), its colour with the canvas groups' alpha,
// and the clip of the masks above it. A particle effect showing a burst becomes an item too,
// drawn over the graphics of its canvas. Items are ordered as the player sees them: camera
// canvases below overlays, then sorting layer, sorting order, and hierarchy order last.
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Engine;
class Graphic;
class Image;
class ParticleSystem;
class Text;

struct DrawItem {
  const Graphic* graphic = nullptr;
  const Image* image = nullptr;  // one of these two is set
  const Text* text = nullptr;
  const ParticleSystem* particles = nullptr;  // or a burst of sparks (graphic is then null)
  float age = 0;                              // the burst's age in seconds
  Rect screenRect;               // screen pixels, origin bottom-left
  float unitScale = 1;           // screen pixels per canvas unit (font sizes follow it)
  Color color;                   // drawn colour, alpha times the canvas groups
  std::optional<Rect> clip;      // the masks above, intersected; empty width means nothing shows
};

class DrawList {
 public:
  // Collects the items of every loaded scene of `eng`.
  void Build(const Engine& eng);
  const std::vector<DrawItem>& items() const { return items_; }

 private:
  std::vector<DrawItem> items_;
};

// The axis-aligned screen rectangle covering `corners` (bottom-left, top-left, top-right,
// bottom-right, already on screen).
Rect BoundsOf(const Vec2 (&corners)[4]);
// The overlap of two rectangles; zero-sized at `a`'s corner when they do not meet.
Rect Intersect(const Rect& a, const Rect& b);

}  // namespace engine
