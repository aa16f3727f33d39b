/*
 * Draws indexes from the engine's shared random source, formats countdowns and adjusts transforms.
 * The non-repeating draws work on a list the caller passes in again each time: a full list is
 * first cut to its newest entry, a free index is found by redrawing, and the result is appended.
 */
#include "core/utility/ExtensionMethods.h"

#include <cmath>
#include <cstdio>

namespace ExtensionMethods {

namespace {
engine::Random& Rnd() { return engine::Engine::Current().random; }

// Starts a new round once maxIndex entries are used, keeping the newest so the next draw can't
// repeat it: with maxIndex 3, {2, 0, 1} becomes {1}, leaving 0 and 2.
void CutToLast(std::vector<int>& used, int maxIndex) {
  if (static_cast<int>(used.size()) >= maxIndex && !used.empty()) used.erase(used.begin(), used.end() - 1);
}

// The pattern must take exactly three long long values. 3725.9 seconds splits into 1, 2 and 5; the
// fraction is cut off.
std::string Hms(float t, const char* pattern) {
  if (!(t > 0)) t = 0;  // a countdown that ran past its end (or NaN) shows zero, never "-1h"
  double h = std::floor(t / 3600.0);
  double rest = t - h * 3600.0;
  double m = std::floor(rest / 60.0);
  double s = std::floor(t - h * 3600.0 - m * 60.0);
  char buf[64];
  std::snprintf(buf, sizeof buf, pattern, static_cast<long long>(h), static_cast<long long>(m),
                static_cast<long long>(s));
  return buf;
}
}  // namespace

int GetNonUsedIndex(const std::vector<int>& used, int maxIndex) {
  // A used list that covers the whole range would make the draw spin for ever.
  bool anyFree = false;
  for (int i = 0; i < maxIndex && !anyFree; ++i) anyFree = !IndexExistInList(i, used);
  if (!anyFree) {
    engine::Log::Error("GetNonUsedIndex: every index below " + std::to_string(maxIndex) + " is used; taking 0");
    return 0;
  }
  int index = Rnd().Range(0, maxIndex);
  while (IndexExistInList(index, used)) index = Rnd().Range(0, maxIndex);
  return index;
}

int GetListRandomIndexWithoutRepetition(int maxIndex, std::vector<int>& used) {
  if (maxIndex <= 1) return 0;
  CutToLast(used, maxIndex);
  int index = GetNonUsedIndex(used, maxIndex);
  used.push_back(index);
  return index;
}

bool IndexExistInList(int index, const std::vector<int>& list) {
  return std::find(list.begin(), list.end(), index) != list.end();
}

// With chances {1, 3}, a total of 4 and r = 2.5, the first entry fails and leaves 1.5, which is
// below 3, so index 1 wins. The strict comparison keeps the walk from choosing a zero chance; a
// draw beyond the sum falls through to 0.
int GetListRandomIndexChanced(float totalRand, const std::vector<float>& chances) {
  float r = Rnd().Range(0.0f, totalRand);
  for (std::size_t i = 0; i < chances.size(); ++i) {
    if (r < chances[i]) return static_cast<int>(i);
    r -= chances[i];
  }
  return 0;
}

int GetListRandomIndexWithoutRepetitionChanced(int maxIndex, std::vector<int>& used,
                                               const std::vector<float>& chances, float totalRand) {
  if (maxIndex <= 1) return 0;
  int index = GetListRandomIndexChanced(totalRand, chances);
  CutToLast(used, maxIndex);
  // Only an unused index with a chance can end the draw; without one it would never end.
  bool anyDrawable = false;
  for (std::size_t i = 0; i < chances.size() && !anyDrawable; ++i)
    anyDrawable = chances[i] > 0 && !IndexExistInList(static_cast<int>(i), used);
  if (!anyDrawable || totalRand <= 0) {
    engine::Log::Error("GetListRandomIndexWithoutRepetitionChanced: no unused index has a chance; taking 0");
    used.push_back(0);
    return 0;
  }
  while (IndexExistInList(index, used)) index = GetListRandomIndexChanced(totalRand, chances);
  used.push_back(index);
  return index;
}

std::string GetFormatedTime(float seconds) { return Hms(seconds, "%02lldh %02lldm %02llds"); }
std::string GetFormatedTime2(float seconds) { return Hms(seconds, "%02lld:%02lld:%02lld"); }

void DestroyChildren(engine::Transform* t) {
  for (int i = t->childCount() - 1; i >= 0; --i) engine::Object::Destroy(t->GetChild(i)->gameObject());
}

bool Contains(int layerMask, int layer) { return (layerMask & (1 << layer)) != 0; }

// Gives the position of the highest set bit: 8 and 12 both give 3, while 0 and 1 both give 0. The
// unsigned type lets the loop end when bit 31 is set.
int GetFirstLayer(int layerMask) {
  int layer = 0;
  for (unsigned v = static_cast<unsigned>(layerMask); v > 1; v >>= 1) ++layer;
  return layer;
}

void SetGlobalScale(engine::Transform* t, engine::Vec3 scale) {
  // With the local scale at one, the world scale read next is what the parents contribute. Parents
  // at 2 and a wanted 3 give 1.5; where the parents give 0, the wanted value is used undivided.
  t->SetLocalScale(engine::Vec3::One());
  engine::Vec3 world = t->lossyScale();
  auto div = [](float a, float b) { return b == 0 ? a : a / b; };
  t->SetLocalScale({div(scale.x, world.x), div(scale.y, world.y), div(scale.z, world.z)});
}

}  // namespace ExtensionMethods
