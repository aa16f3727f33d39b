#pragma once
// A sprite is a content entry: a picture file with its size and a tint. Drawing is the
// renderer's business; game code only passes sprites around and compares them.
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct Sprite {
  std::string key;   // content key, unique
  std::string file;  // picture file relative to the content folder; may be empty
  int width = 64;
  int height = 64;
  Color color = Color::White();
  int border = 0;    // picture pixels at each edge kept unstretched when drawn sliced
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
