#pragma once
// LegibilityCheck: reads a frame's draw list the way a player reads the screen. Every visible
// text must stand out from what is drawn behind it (its own outline, when it has one) by at
// least the given contrast, and every visible button must show an icon or a label. The check
// judges the settled look: canvas-group fades are left out, the graphics' own alpha is not.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class Engine;

struct LegibilityFinding {
  std::string object;  // the path of the object at fault
  std::string problem;
};

struct LegibilityOptions {
  float minContrast = 4.5f;
  Color clear = Color::Black();  // what lies under everything
  // The colour of a sprite's picture at (u, v), 0..1 with y up, tint applied; without it (or
  // when it answers none) a picture counts as its sprite's tint.
  std::function<std::optional<Color>(const Sprite&, float u, float v)> texel;
};

// Where screen point `p` falls in the picture of a drawn image, 0..1 with y up; a sliced image
// keeps its borders at their size, so its middle maps onto the picture's middle.
Vec2 PictureUv(const DrawItem& item, const Sprite& sprite, Vec2 p);

std::vector<LegibilityFinding> CheckLegibility(const Engine& eng, const DrawList& list, const LegibilityOptions& options);
// One line per finding, for a test's failure message.
std::string Describe(const std::vector<LegibilityFinding>& findings);

}  // namespace engine
