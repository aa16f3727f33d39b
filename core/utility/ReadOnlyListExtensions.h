#pragma once
#include <optional>
#include <vector>

#include "engine/core/Engine.h"

namespace ReadOnlyListExtensions {
// An element at a position drawn in [0, count); none for an empty list.
template <class T>
std::optional<T> GetRandom(const std::vector<T>& list) {
  if (list.empty()) return std::nullopt;
  return list[engine::Engine::Current().random.Range(0, static_cast<int>(list.size()))];
}
}  // namespace ReadOnlyListExtensions
