#pragma once
// Composite formatting in the notation the game's texts are written in:
//   engine::Format("{0:00}h {1:00}m", h, m), "{0:N0}", "{1:0.0}", "{0,5}", "{{literal}}".
// Numbers use the invariant culture ('.' decimal point, ',' groups); dates use the device
// culture, time spans their "c" form unless a format is given. Errors in the format string or
// an index past the arguments throw std::invalid_argument.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace engine {

// One argument of a composite format, kept by value.
class FormatArg {
 public:
  template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
  FormatArg(T v) : bytes_(sizeof(T)) {
    if constexpr (std::is_signed_v<T>) {
      kind_ = Kind::Signed;
      i_ = v;
    } else {
      kind_ = Kind::Unsigned;
      u_ = v;
    }
  }
  FormatArg(double v) : kind_(Kind::Double), d_(v) {}
  FormatArg(float v) : kind_(Kind::Float), d_(v) {}
  FormatArg(bool v) : kind_(Kind::String), s_(v ? "True" : "False") {}
  FormatArg(char v) : kind_(Kind::String), s_(1, v) {}
  FormatArg(const char* v) : kind_(Kind::String), s_(v ? v : "") {}
  FormatArg(std::string_view v) : kind_(Kind::String), s_(v) {}
  FormatArg(const std::string& v) : kind_(Kind::String), s_(v) {}
  FormatArg(TimeSpan v) : kind_(Kind::Span), span_(v) {}
  FormatArg(DateTime v) : kind_(Kind::Date), date_(v) {}

  // The argument's text under `itemFormat` (what follows the colon in "{0:00}").
  std::string ToString(std::string_view itemFormat) const;

 private:
  enum class Kind { Signed, Unsigned, Double, Float, String, Span, Date };
  Kind kind_;
  int bytes_ = 8;
  std::int64_t i_ = 0;
  std::uint64_t u_ = 0;
  double d_ = 0;
  std::string s_;
  TimeSpan span_;
  DateTime date_;
};

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

template <class... A>
std::string Format(std::string_view format, const A&... args) {
  const std::array<FormatArg, sizeof...(A)> list{FormatArg(args)...};
  return FormatArgs(format, std::span<const FormatArg>(list.data(), list.size()));
}

// Number texts as "{0:...}" writes them: standard D, N, F, P, E, G, R, X (with a precision) or a
// custom pattern of 0 # . , % ; and literals.
template <class T>
  requires std::is_arithmetic_v<T>
std::string FormatNumber(T value, std::string_view itemFormat) {
  return FormatArg(value).ToString(itemFormat);
}

}  // namespace engine
