#pragma once
// LayoutCheck: reads a frame's draw list for what a player cannot use or read because of where
// things sit, at whatever size the window has. Every line a text was set in must lie inside
// the text's rectangle and clear of the lines of every other text the player can see; every
// button the player can reach with a tap must lie inside the window and clear of every other
// reachable button.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/LegibilityCheck.h"

namespace engine {

class Engine;
class Text;

struct LayoutOptions {
  // The lines `text` was set in (screen pixels, bottom-left origin); without it, or when it
  // answers none, a text counts as one line of its font metric's size.
  std::function<const std::vector<Rect>*(const Text&)> textLines;
  // As the legibility check's: a picture's colour at (u, v); decides whether a picture drawn
  // between two texts hides the lower one.
  std::function<std::optional<Color>(const Sprite&, float u, float v)> texel;
  // The window, in screen pixels; zero: the engine's screen.
  float windowWidth = 0, windowHeight = 0;
};

std::vector<LegibilityFinding> CheckLayout(const Engine& eng, const DrawList& list, const LayoutOptions& options);

}  // namespace engine
