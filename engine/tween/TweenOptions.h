#pragma once
// The small value types a tween is configured with: loop kinds, rotation modes and ids.
#include <string>
#include <variant>

namespace engine {

enum class LoopType {
  Restart = 0,      // every loop runs from the start value again
  Yoyo = 1,         // every other loop runs backwards
  Incremental = 2,  // every loop continues from where the last one ended
};

enum class RotationMode {
  Fast = 0,           // the shortest way round, never more than 180 degrees per axis
  FastBeyond360 = 1,  // exactly to the end angles, full turns included
  WorldAxisAdd = 2,   // the end angles are added to the start (our world turns around z only)
  LocalAxisAdd = 3,   // as WorldAxisAdd
};

// A tween id: none, a number or a text. A number and a text never match each other.
class TweenId {
 public:
  TweenId() = default;
  TweenId(int n) : value_(static_cast<long long>(n)) {}
  TweenId(long long n) : value_(n) {}
  TweenId(const char* text) : value_(std::string(text ? text : "")) {}
  TweenId(std::string text) : value_(std::move(text)) {}

  bool empty() const { return std::holds_alternative<std::monostate>(value_); }
  bool operator==(const TweenId&) const = default;
  std::string ToString() const {
    if (auto* n = std::get_if<long long>(&value_)) return std::to_string(*n);
    if (auto* s = std::get_if<std::string>(&value_)) return *s;
    return std::string();
  }

 private:
  std::variant<std::monostate, long long, std::string> value_;
};

}  // namespace engine
