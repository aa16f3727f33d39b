/*
 * Builds durations from units or components, combines them and writes them as text. The From...
 * factories and scaling by a double go through FromUnits, which rounds and stops at the ends,
 * while the component constructors go through CheckedTicks and throw instead. Sums, differences
 * and sign changes work on whole ticks and stop at the ends. ToString writes the standard formats
 * itself and hands other patterns to Custom; both build on Padded and Fraction.
 */
#include "engine/time/TimeSpan.h"

#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

TimeSpan FromUnits(double value, double ticksPerUnit) {
  // NaN compares false with everything, so it would slip past both limits below and reach the
  // cast.
  if (std::isnan(value)) throw std::invalid_argument("TimeSpan does not accept a value that is not a number.");
  double ticks = std::round(value * ticksPerUnit);
  // 2^63 is exactly representable; anything at or past it does not fit and stops at the end.
  if (ticks >= 9223372036854775807.0) return TimeSpan::MaxValue();
  // Strictly less, because -2^63 itself fits.
  if (ticks < -9223372036854775808.0) return TimeSpan::MinValue();
  return TimeSpan(static_cast<std::int64_t>(ticks));
}

// The total arrives in floating point so that an overlong one can still be seen rather than having
// wrapped. Twenty million days is about 1.7e19 ticks, while 64 bits end near 9.2e18.
std::int64_t CheckedTicks(long double total) {
  if (total > static_cast<long double>(INT64_MAX) || total < static_cast<long double>(INT64_MIN))
    throw std::out_of_range("TimeSpan overflowed because the duration is too long.");
  return static_cast<std::int64_t>(total);
}

// The width is a minimum: 5 at width 2 gives "05", but 123 stays "123". Callers pass magnitudes,
// since zeros would land in front of a minus sign.
std::string Padded(std::int64_t value, int width) {
  std::string s = std::to_string(value);
  if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width) - s.size(), '0');
  return s;
}

// The fraction of a second as 7 digits, cut to `digits`; trailing zeros dropped when `trim`.
std::string Fraction(std::int64_t fractionTicks, int digits, bool trim) {
  // Digits are cut, not rounded. 1230000 ticks (0.123 s) give "12" with 2 digits, and "123" with 7
  // digits and trim. A zero fraction with trim gives an empty string.
  std::string s = Padded(fractionTicks, 7).substr(0, static_cast<std::size_t>(digits));
  if (trim)
    while (!s.empty() && s.back() == '0') s.pop_back();
  return s;
}

[[noreturn]] void BadFormat() { throw std::invalid_argument("Input string was not in a correct format."); }

// Reads the pattern run by run, where a run of one repeated letter is one field and its length the
// minimum width. For 90 minutes, hh followed by a quoted colon and mm gives "01:30". Separators
// such as ':' and '.' must be quoted or escaped; bare ones throw.
std::string Custom(std::int64_t ticks, std::string_view f) {
  // Custom patterns show magnitudes only; the sign is the caller's to write as a literal.
  std::uint64_t t = ticks < 0 ? 0ULL - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
  auto days = static_cast<std::int64_t>(t / TimeSpan::TicksPerDay);
  // Larger units are taken out first, so 25 hours show as 1 day and 1 hour. A pattern without d
  // drops the day.
  auto hours = static_cast<std::int64_t>(t / TimeSpan::TicksPerHour % 24);
  auto minutes = static_cast<std::int64_t>(t / TimeSpan::TicksPerMinute % 60);
  auto seconds = static_cast<std::int64_t>(t / TimeSpan::TicksPerSecond % 60);
  auto fraction = static_cast<std::int64_t>(t % TimeSpan::TicksPerSecond);
  std::string out;
  std::size_t i = 0;
  while (i < f.size()) {
    char c = f[i];
    std::size_t run = 1;
    while (i + run < f.size() && f[i + run] == c) ++run;
    switch (c) {
      case 'd':
        if (run > 8) BadFormat();
        out += Padded(days, static_cast<int>(run));
        break;
      case 'h':
        if (run > 2) BadFormat();
        out += Padded(hours, static_cast<int>(run));
        break;
      case 'm':
        if (run > 2) BadFormat();
        out += Padded(minutes, static_cast<int>(run));
        break;
      case 's':
        if (run > 2) BadFormat();
        out += Padded(seconds, static_cast<int>(run));
        break;
      case 'f':
      case 'F':
        if (run > 7) BadFormat();
        // F can write nothing at all, but an escaped point before it stays: a whole second then
        // reads "1."
        out += Fraction(fraction, static_cast<int>(run), c == 'F');
        break;
      case '\'':
      case '"': {
        // The closing quote must be of the same kind, so one kind can enclose the other.
        std::size_t end = f.find(c, i + 1);
        if (end == std::string_view::npos) BadFormat();
        out.append(f.substr(i + 1, end - i - 1));
        i = end + 1;
        // i already stands past the literal, so the shared step at the end of the loop must be
        // skipped. The escape and percent cases do likewise.
        continue;
      }
      case '\\':
        if (i + 1 >= f.size()) BadFormat();
        out += f[i + 1];
        i += 2;
        continue;
      case '%':
        // The percent sign writes nothing and the next character is read as usual, so "%h" gives
        // the same as "h". At the end of the pattern or doubled it is rejected.
        if (i + 1 >= f.size() || f[i + 1] == '%') BadFormat();
        i += 1;
        continue;
      default:
        BadFormat();
    }
    i += run;
  }
  return out;
}

}  // namespace

// Parts are widened before multiplying, so big counts do not wrap, and signs may be mixed: 1 hour
// and -30 minutes make 30 minutes.
TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : ticks_(CheckedTicks(static_cast<long double>(hours) * TicksPerHour +
                          static_cast<long double>(minutes) * TicksPerMinute +
                          static_cast<long double>(seconds) * TicksPerSecond)) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks_(CheckedTicks(static_cast<long double>(days) * TicksPerDay +
                          static_cast<long double>(hours) * TicksPerHour +
                          static_cast<long double>(minutes) * TicksPerMinute +
                          static_cast<long double>(seconds) * TicksPerSecond +
                          static_cast<long double>(milliseconds) * TicksPerMillisecond)) {}

TimeSpan TimeSpan::FromDays(double value) { return FromUnits(value, static_cast<double>(TicksPerDay)); }
TimeSpan TimeSpan::FromHours(double value) { return FromUnits(value, static_cast<double>(TicksPerHour)); }
TimeSpan TimeSpan::FromMinutes(double value) { return FromUnits(value, static_cast<double>(TicksPerMinute)); }
TimeSpan TimeSpan::FromSeconds(double value) { return FromUnits(value, static_cast<double>(TicksPerSecond)); }
TimeSpan TimeSpan::FromMilliseconds(double value) {
  return FromUnits(value, static_cast<double>(TicksPerMillisecond));
}

// Sums and differences past either end stop there, so a stored duration or date far out of
// range never turns into an exception every frame.
TimeSpan TimeSpan::Add(TimeSpan other) const {
  std::int64_t r;
  // A sum can overflow only when both signs agree, so the sign of `other` tells which end was
  // passed.
  if (__builtin_add_overflow(ticks_, other.ticks_, &r)) return other.ticks_ > 0 ? MaxValue() : MinValue();
  return TimeSpan(r);
}

TimeSpan TimeSpan::Subtract(TimeSpan other) const {
  std::int64_t r;
  // Here the sign is reversed: taking away a negative span is what overflows upwards.
  if (__builtin_sub_overflow(ticks_, other.ticks_, &r)) return other.ticks_ < 0 ? MaxValue() : MinValue();
  return TimeSpan(r);
}

TimeSpan TimeSpan::Negate() const {
  if (ticks_ == INT64_MIN) return MaxValue();
  return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::Duration() const {
  // INT64_MIN has no positive counterpart, and negating it would be undefined.
  if (ticks_ == INT64_MIN) return MaxValue();
  return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

// The ticks pass through a double, so spans beyond 2^53 ticks (about 28 years) may lose their last
// few ticks. A NaN factor throws in FromUnits.
TimeSpan TimeSpan::operator*(double factor) const { return FromUnits(static_cast<double>(ticks_) * factor, 1.0); }

TimeSpan TimeSpan::operator/(double divisor) const {
  // Dividing by zero does not throw: zero stays zero, and other spans go to the end that the two
  // signs call for. Negative zero counts as negative, so 5 s / -0.0 is MinValue.
  if (divisor == 0) return ticks_ == 0 ? Zero() : (ticks_ > 0) == !std::signbit(divisor) ? MaxValue() : MinValue();
  return FromUnits(static_cast<double>(ticks_) / divisor, 1.0);
}

std::string TimeSpan::ToString(std::string_view format) const {
  bool negative = ticks_ < 0;
  // Negating as unsigned gives the right magnitude even for MinValue, where signed negation would
  // overflow.
  std::uint64_t t = negative ? 0ULL - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
  auto days = static_cast<std::int64_t>(t / TicksPerDay);
  auto hours = static_cast<std::int64_t>(t / TicksPerHour % 24);
  auto minutes = static_cast<std::int64_t>(t / TicksPerMinute % 60);
  auto seconds = static_cast<std::int64_t>(t / TicksPerSecond % 60);
  auto fraction = static_cast<std::int64_t>(t % TicksPerSecond);
  std::string out = negative ? "-" : "";
  // One day, 2 h, 3 min and 4.5 s give "1.02:03:04.5000000". Days and fraction are left out when
  // zero.
  if (format.empty() || format == "c" || format == "t" || format == "T") {
    if (days != 0) out += std::to_string(days) + ".";
    out += Padded(hours, 2) + ":" + Padded(minutes, 2) + ":" + Padded(seconds, 2);
    if (fraction != 0) out += "." + Padded(fraction, 7);
    return out;
  }
  // The same span gives "1:2:03:04.5": hours unpadded, trailing zeros dropped.
  if (format == "g") {
    if (days != 0) out += std::to_string(days) + ":";
    out += std::to_string(hours) + ":" + Padded(minutes, 2) + ":" + Padded(seconds, 2);
    if (fraction != 0) out += "." + Fraction(fraction, 7, true);
    return out;
  }
  // The same span gives "1:02:03:04.5000000", with days and fraction written even when zero.
  if (format == "G") {
    out += std::to_string(days) + ":" + Padded(hours, 2) + ":" + Padded(minutes, 2) + ":" + Padded(seconds, 2) +
           "." + Padded(fraction, 7);
    return out;
  }
  // The sign gathered in `out` is not used here, so -90 minutes with "mm" gives "30".
  return Custom(ticks_, format);
}

}  // namespace engine
