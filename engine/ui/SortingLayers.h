#pragma once
// The sorting layers a canvas can be drawn on, bottom to top. "Default" always exists; the
// game registers its own layers at start-up.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
 public:
  SortingLayers() : names_{"Default"} {}
  static SortingLayers& Current();

  // Appends a layer on top of the others; a known name keeps its place.
  void Add(std::string name);
  // The layer's place from the bottom, or -1 for a name that is not registered.
  int IndexOf(std::string_view name) const;
  const std::vector<std::string>& names() const { return names_; }

 private:
  std::vector<std::string> names_;
};

}  // namespace engine
