#pragma once
// FrameSignature: a fingerprint of everything a draw list shows (the items' rectangles,
// colours and clips, each image's sprite and fill, each text's string and look, each burst's
// age) and of the screen it is painted on. Two frames with the same signature show the same
// picture, so the window need not present the second one. What lies wholly under an opaque
// image covering the whole screen (a screen's own background over the one behind it) shows
// nothing and does not count.
#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {

class DrawList;
struct Sprite;

// Whether a sprite's picture has no see-through pixel (its tint included).
using SpriteOpacity = std::function<bool(const Sprite&)>;

std::uint64_t FrameSignature(const DrawList& list, int screenWidth, int screenHeight,
                             const SpriteOpacity& opaque = {});
// The first item of the list that shows: the last opaque image covering the whole screen, or the
// first item when none does. Painting may start there; what lies under it is painted over.
std::size_t FirstShownItem(const DrawList& list, int screenWidth, int screenHeight, const SpriteOpacity& opaque = {});

}  // namespace engine
