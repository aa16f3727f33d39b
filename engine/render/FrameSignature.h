#pragma once
// FrameSignature: a fingerprint of everything a draw list paints (the items' rectangles,
// colours and clips, each image's sprite and fill, each text's string and look, each burst's
// age) and of the screen it is painted on. Two frames with the same signature paint the same
// picture, so the window need not present the second one.
#include <cstdint>

namespace engine {

class DrawList;

std::uint64_t FrameSignature(const DrawList& list, int screenWidth, int screenHeight);

}  // namespace engine
