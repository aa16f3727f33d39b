#pragma once
// Weighted choice over entries with weights: r is drawn in [0, total] and the entries are
// walked in order; the first with r <= its weight wins, otherwise its weight is taken off r.
#include <optional>
#include <vector>

#include "core/utility/ItemWithWeight.h"
#include "core/utility/ReadOnlyListExtensions.h"
#include "engine/core/Engine.h"

namespace OwnRandom {

template <class T>
struct OwnRandom {
  // The chosen entry's position, or -1 when the walk chooses nothing.
  template <class Entry>
  static int Walk(const std::vector<Entry>& list) {
    float total = 0;
    for (const auto& e : list) total += WeightOf(e);
    float r = engine::Engine::Current().random.Range(0.0f, total);
    for (std::size_t i = 0; i < list.size(); ++i) {
      float w = WeightOf(list[i]);
      if (r <= w) return static_cast<int>(i);
      r -= w;
    }
    return -1;
  }

  template <class Entry>
  static std::optional<T> GetRandomByWeights(const std::vector<Entry>& list) {
    int i = Walk(list);
    if (i < 0) return std::nullopt;
    return ItemOf(list[i]);
  }

  template <class Entry>
  static T GetRandomByWeights(const std::vector<Entry>& list, T defaultValue) {
    int i = Walk(list);
    return i < 0 ? defaultValue : ItemOf(list[i]);
  }

  template <class Entry>
  static int GetRandomIndexByWeights(const std::vector<Entry>& list) {
    int i = Walk(list);
    return i < 0 ? 0 : i;
  }

  // With tryForNotNullResult false, a walk that chooses nothing or an empty item falls back to
  // an entry picked uniformly.
  static T GetRandomByWeightsGeneric(const std::vector<ItemWithWeight<T>>& list,
                                     bool tryForNotNullResult) {
    int i = Walk(list);
    T chosen = i < 0 ? T{} : list[i].Item();
    if ((i < 0 || IsNone(chosen)) && !tryForNotNullResult) {
      auto picked = ReadOnlyListExtensions::GetRandom(list);
      return picked ? picked->Item() : T{};
    }
    return chosen;
  }

 private:
  template <class Entry>
  static float WeightOf(const Entry& e) {
    if constexpr (requires { e->Weight(); }) {
      return e->Weight();
    } else {
      return e.Weight();
    }
  }
  template <class Entry>
  static T ItemOf(const Entry& e) {
    if constexpr (requires { e->Item(); }) {
      return e->Item();
    } else {
      return e.Item();
    }
  }
  static bool IsNone(const T& v) {
    if constexpr (requires { v == nullptr; }) {
      return v == nullptr;
    } else {
      return false;
    }
  }
};

}  // namespace OwnRandom
