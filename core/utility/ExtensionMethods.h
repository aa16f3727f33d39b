#pragma once
// Shared helpers: random indexes without repetition, chance walks, random picks and shuffles,
// countdown texts and a few scene helpers. They keep no state; callers own the lists.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace ExtensionMethods {

int GetListRandomIndexWithoutRepetition(int maxIndex, std::vector<int>& usedIndexList);
int GetNonUsedIndex(const std::vector<int>& usedIndexList, int maxIndex);
bool IndexExistInList(int index, const std::vector<int>& list);
int GetListRandomIndexChanced(float totalRand, const std::vector<float>& chanceList);
int GetListRandomIndexWithoutRepetitionChanced(int maxIndex, std::vector<int>& usedIndexList,
                                               const std::vector<float>& chanceList, float totalRand);

// "{0:00}h {1:00}m {2:00}s" and "{0:00}:{1:00}:{2:00}"; hours are not capped.
std::string GetFormatedTime(float seconds);
std::string GetFormatedTime2(float seconds);

// Orders the elements by a fresh random 128-bit key each.
template <class T>
std::vector<T> ExpensiveShuffle(const std::vector<T>& seq) {
  std::vector<std::pair<std::string, T>> keyed;
  auto& rnd = engine::Engine::Current().random;
  for (const T& v : seq) keyed.emplace_back(rnd.NewGuid(), v);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<T> out;
  for (auto& [k, v] : keyed) out.push_back(v);
  return out;
}

// An empty sequence gives a default value and an error in the log.
template <class T>
T PickRandom(const std::vector<T>& seq) {
  if (seq.empty()) {
    engine::Log::Error("PickRandom: the list is empty");
    return T{};
  }
  return ExpensiveShuffle(seq).front();
}

template <class T>
std::vector<T> PickRandom(const std::vector<T>& seq, int count) {
  auto shuffled = ExpensiveShuffle(seq);
  if (count < static_cast<int>(shuffled.size())) shuffled.resize(count < 0 ? 0 : count);
  return shuffled;
}

// -1 (and an error in the log) for an empty sequence.
template <class T>
int PickRandomIndex(const std::vector<T>& seq) {
  if (seq.empty()) {
    engine::Log::Error("PickRandomIndex: the list is empty");
    return -1;
  }
  return engine::Engine::Current().random.Range(0, static_cast<int>(seq.size()));
}

// One of the values first..last (inclusive), each equally likely.
template <class E>
E RandomEnumValue(E first, E last) {
  int lo = static_cast<int>(first), hi = static_cast<int>(last);
  return static_cast<E>(engine::Engine::Current().random.Range(lo, hi + 1));
}

// The element at index, the last one past the end, the first one before the start; a default
// value (and an error in the log) for an empty list.
template <class T>
const T& GetSecureValue(const std::vector<T>& list, int index) {
  if (list.empty()) {
    static const T none{};
    engine::Log::Error("GetSecureValue: the list is empty");
    return none;
  }
  if (index < 0) return list.front();
  return index >= static_cast<int>(list.size()) ? list.back() : list[index];
}

// Destroys every child object, the last child first.
void DestroyChildren(engine::Transform* t);
bool Contains(int layerMask, int layer);
int GetFirstLayer(int layerMask);
// Sets the local scale so that the world scale becomes `scale`.
void SetGlobalScale(engine::Transform* t, engine::Vec3 scale);

}  // namespace ExtensionMethods

namespace Extensions {
// Shrinks from the end or grows with copies of `element`.
template <class T>
void Resize(std::vector<T>& list, int size, const T& element) {
  if (size < 0) size = 0;
  if (static_cast<int>(list.size()) > size) {
    list.resize(size);
  } else {
    list.reserve(size);
    while (static_cast<int>(list.size()) < size) list.push_back(element);
  }
}
}  // namespace Extensions

namespace Game::Extensions::IListExtenstions {
// In place: for i from 0 to count - 2, swap i with a position drawn in [i, count).
template <class T>
void Shuffle(std::vector<T>& list) {
  auto& rnd = engine::Engine::Current().random;
  int n = static_cast<int>(list.size());
  for (int i = 0; i + 1 < n; ++i) std::swap(list[i], list[rnd.Range(i, n)]);
}
}  // namespace Game::Extensions::IListExtenstions
