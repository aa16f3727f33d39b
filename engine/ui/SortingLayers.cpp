/*
 * Finds a layer by walking the names from the bottom, so its index is its place; Add uses that
 * search to refuse duplicates.
 */
#include "engine/ui/SortingLayers.h"

#include "engine/core/Engine.h"

namespace engine {

SortingLayers& SortingLayers::Current() { return Engine::Current().Service<SortingLayers>(); }

void SortingLayers::Add(std::string name) {
  if (IndexOf(name) < 0) names_.push_back(std::move(name));
}

int SortingLayers::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return static_cast<int>(i);
  return -1;
}

}  // namespace engine
