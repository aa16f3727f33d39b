/*
 * Stateless helpers; both countdown texts raise a negative time to zero first, then join two-digit
 * parts.
 */
#include "core/ui/Extensions.h"

#include "engine/text/Format.h"

namespace Extensions {

namespace {
bool HasWholeHour(const engine::TimeSpan& time) { return time.TotalHours() >= 1.0; }
// A countdown past its end reads zero: the custom format drops the sign, so "-00:05" would show
// as five seconds left.
engine::TimeSpan NotNegative(const engine::TimeSpan& time) { return time < engine::TimeSpan::Zero() ? engine::TimeSpan::Zero() : time; }
}  // namespace

std::string GetTimeStringWithColons(const engine::TimeSpan& remaining) {
  const engine::TimeSpan time = NotNegative(remaining);
  std::string out;
  // TotalHours counts the days too, so exactly 24 h still gets an hour part and reads 00:00:00.
  if (HasWholeHour(time)) out += engine::Format("{0:hh}:", time);
  out += engine::Format("{0:mm}:", time);
  out += engine::Format("{0:ss}", time);
  return out;
}

std::string GetTimeStringWithLetters(const engine::TimeSpan& remaining) {
  const engine::TimeSpan time = NotNegative(remaining);
  std::string out;
  if (HasWholeHour(time)) out += engine::Format("{0:hh}h ", time);
  out += engine::Format("{0:mm}m ", time);
  out += engine::Format("{0:ss}s ", time);
  return out;
}

float Remap(float value, float from1, float to1, float from2, float to2) {
  // 5 from 0..10 to 100..200 is 0.5 * 100 + 100 = 150. `from1` and `to1` must differ, as their
  // difference is the divisor.
  return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

bool IsSceneObjectIn(int mask, const engine::GameObject& obj) {
  // Layer 5 gives the bit 32. The remainder keeps the shift within 32 bits, and unsigned
  // arithmetic lets layer 31 use the top bit.
  const unsigned bit = 1u << (static_cast<unsigned>(obj.layer()) % 32u);
  return (static_cast<unsigned>(mask) & bit) != 0;
}

std::string TrimFirst(std::string_view source, char trimChar) {
  // Drops one character at most: "++5" trimmed of '+' becomes "+5". The empty check must come
  // first, since front() needs a character.
  if (!source.empty() && source.front() == trimChar) source.remove_prefix(1);
  return std::string(source);
}

}  // namespace Extensions
