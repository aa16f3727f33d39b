#pragma once
// Small shared helpers of the interface: countdown texts, range remapping, layer masks and
// text trimming.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/time/TimeSpan.h"

namespace Extensions {

// "hh:mm:ss", or "mm:ss" under an hour; whole days are not shown (26 h reads 02:00:00).
std::string GetTimeStringWithColons(const engine::TimeSpan& time);
// The same parts as "01h 05m 09s " ("05m 09s " under an hour), the trailing blank included.
std::string GetTimeStringWithLetters(const engine::TimeSpan& time);
// `value` taken from the range from1..to1 to the same place in from2..to2 (not clamped).
float Remap(float value, float from1, float to1, float from2, float to2);
// Whether the mask holds the object's layer.
bool IsSceneObjectIn(int mask, const engine::GameObject& obj);
// The text without its first character when that is `trimChar`.
std::string TrimFirst(std::string_view source, char trimChar);

}  // namespace Extensions
