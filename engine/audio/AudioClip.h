#pragma once
// A sound or music clip: a content entry with a file and a duration.
#include <memory>
#include <string>

namespace engine {

struct AudioClip {
  std::string name;
  std::string file;  // relative to the content folder
  float length = 0;  // seconds
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
