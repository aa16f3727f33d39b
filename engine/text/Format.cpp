/*
 * Turns numbers, dates, spans and strings into text for composite formats such as "{0:N0}".
 * FormatArgs parses the braces and asks each named argument for its text; numeric arguments become
 * a Number and go through NumberText, which picks Standard for a letter with an optional precision
 * and Custom for a pattern. Both work on Dec, a decimal digit string, so rounding happens on
 * digits and not in binary arithmetic. Values are rounded before they are written, because the
 * writing helpers only read digits. Malformed formats throw std::invalid_argument.
 */
#include "engine/text/Format.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/time/CultureInfo.h"

namespace engine {

namespace {

[[noreturn]] void BadFormat() { throw std::invalid_argument("Input string was not in a correct format."); }

// A number as decimal digits: value = 0.digits x 10^exp, digits without leading or trailing
// zeros (empty for zero).
struct Dec {
  bool negative = false;
  std::string digits;
  int exp = 0;

  // Restores the digit rules after any change. Dropping a leading zero lowers exp, while a
  // trailing zero can go freely: "00720" with exp 5 becomes "72" with exp 3, still 720.
  void Normalise() {
    std::size_t lead = digits.find_first_not_of('0');
    if (lead == std::string::npos) {
      digits.clear();
      exp = 0;
      return;
    }
    digits.erase(0, lead);
    exp -= static_cast<int>(lead);
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
  }
  bool IsZero() const { return digits.empty(); }

  // Keeps `keep` leading digits, rounding half away from zero on the exact digits.
  void RoundAt(int keep) {
    // A negative keep means the first digit lies more than one place below the last kept place, so
    // the value is under half a unit and becomes zero: 0.004 (digits "4", exp -2) to one decimal
    // gives keep -1.
    if (keep < 0) {
      digits.clear();
      exp = 0;
      return;
    }
    if (keep >= static_cast<int>(digits.size())) return;
    // With keep 0 the first digit alone decides: 0.006 to two decimals empties the digits and then
    // carries to "1" with exp -1, which is 0.01.
    bool up = digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    if (up) {
      while (!digits.empty() && digits.back() == '9') digits.pop_back();
      // The carry ran through every kept digit: 9.96 kept to two digits drops both nines and
      // becomes "1" with exp 2, which is 10.
      if (digits.empty()) {
        digits = "1";
        exp += 1;
      } else {
        digits.back() = static_cast<char>(digits.back() + 1);
      }
    }
    Normalise();
  }
  void RoundDecimals(int decimals) {
    // exp counts the digits before the point, so exp + decimals is the number of leading digits to
    // keep: 12.345 (exp 2) to two decimals keeps 4 and gives 12.35.
    if (!IsZero()) RoundAt(exp + decimals);
  }
  // Digits left of the point, without leading zeros ("" when below one).
  std::string IntDigits() const {
    if (exp <= 0) return "";
    std::string s = digits.substr(0, std::min<std::size_t>(digits.size(), static_cast<std::size_t>(exp)));
    // Puts back the trailing zeros that Normalise removed: 1200 is stored as "12" with exp 4.
    s.append(static_cast<std::size_t>(exp) - s.size(), '0');
    return s;
  }
  char FracDigit(int k) const {
    // k counts from 0 just after the point. Places outside the stored digits read as '0': 0.05 is
    // "5" with exp -1, so k = 0 gives '0' and k = 1 gives '5'.
    int idx = exp + k;
    return idx >= 0 && idx < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(idx)] : '0';
  }
};

Dec FromUnsigned(std::uint64_t v, bool negative) {
  Dec d;
  d.negative = negative;
  d.digits = std::to_string(v);
  // Must be set before Normalise, while the digit count still equals the number of integer places.
  d.exp = static_cast<int>(d.digits.size());
  d.Normalise();
  return d;
}

Dec FromScientific(const char* first, const char* last, bool negative) {
  // "d.ddde+XX" as to_chars writes it.
  Dec d;
  d.negative = negative;
  const char* p = first;
  if (*p == '-') ++p;
  // Starts at 1 for the single digit before the point: "1.25e+02" gives digits "125" and exp 3,
  // that is 0.125 x 10^3.
  int pointExp = 1;
  for (; p < last && *p != 'e'; ++p)
    if (*p != '.') d.digits += *p;
  if (p < last) {
    int e = 0;
    // from_chars does not accept a leading '+', so it is stepped over; a '-' is left for it to
    // read.
    std::from_chars(p[1] == '+' ? p + 2 : p + 1, last, e);
    pointExp += e;
  }
  d.exp = pointExp;
  d.Normalise();
  return d;
}

// Enough digits that rounding at any place a double can hold sees the exact value.
Dec ExactDigits(double v) {
  char buf[128];
  // The longest result is 48 characters, well inside the buffer. Infinities and NaN come out of
  // to_chars as words, so they must be dealt with earlier, as NumberText does.
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, 40);
  return FromScientific(buf, r.ptr, std::signbit(v));
}

// Without a precision to_chars writes the fewest digits that read back as the same value. A float
// has to be narrowed first, otherwise 0.1f would show as 0.10000000149011612.
Dec ShortestDigits(double v, bool isFloat) {
  char buf[64];
  auto r = isFloat ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(v), std::chars_format::scientific)
                   : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  return FromScientific(buf, r.ptr, std::signbit(v));
}

std::string Grouped(const std::string& ints) {
  std::string out;
  int n = static_cast<int>(ints.size());
  for (int i = 0; i < n; ++i) {
    // A comma goes wherever the digits still to come are a multiple of three: "1234567" gets one
    // before the 2 and one before the 5.
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += ints[static_cast<std::size_t>(i)];
  }
  return out;
}

// Reads digits without rounding, so the caller must have called RoundDecimals with the same count;
// further digits would simply be cut off.
std::string Fixed(const Dec& d, int decimals, bool group) {
  std::string ints = d.IntDigits();
  if (ints.empty()) ints = "0";
  std::string out = group ? Grouped(ints) : ints;
  if (decimals > 0) {
    out += '.';
    for (int k = 0; k < decimals; ++k) out += d.FracDigit(k);
  }
  return out;
}

std::string Exponent(int e, int minDigits, bool alwaysSign, char letter) {
  std::string out(1, letter);
  if (e < 0) out += '-';
  else if (alwaysSign) out += '+';
  std::string n = std::to_string(e < 0 ? -e : e);
  // Pads to the minimum length and never shortens: 4 with minDigits 3 gives "E+004".
  if (static_cast<int>(n.size()) < minDigits) n.insert(0, static_cast<std::size_t>(minDigits) - n.size(), '0');
  return out + n;
}

// "G": plain digits, or scientific when the exponent is large or small.
std::string General(Dec d, int precision, int scientificFrom, char letter) {
  // A precision of 0 keeps all digits, which is how the shortest form is passed in.
  if (precision > 0) d.RoundAt(precision);
  if (d.IsZero()) return "0";
  // x is the exponent with one digit before the point. 123456 at precision 3 rounds to "123" with
  // x = 5, and as 5 >= 3 it is written 1.23E+05.
  int x = d.exp - 1;
  std::string out;
  if (x >= scientificFrom || x < -4) {
    out += d.digits[0];
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    return out + Exponent(x, 2, true, letter);
  }
  std::string ints = d.IntDigits();
  out = ints.empty() ? "0" : ints;
  // Digits beyond exp are the fraction: 0.00012 is "12" with exp -3, so five places are written.
  if (static_cast<int>(d.digits.size()) > d.exp) {
    out += '.';
    for (int k = 0; k < static_cast<int>(d.digits.size()) - d.exp; ++k) out += d.FracDigit(k);
  }
  return out;
}

// Carries one numeric argument to the formatters. `integral` decides whether magnitude or value
// holds the number; bytes matters only for the hexadecimal form of integers.
struct Number {
  bool integral;
  bool isFloat;
  int bytes;
  bool negative;
  std::uint64_t magnitude;  // integral values
  double value;             // floating values
};

Dec ToDec(const Number& n) { return n.integral ? FromUnsigned(n.magnitude, n.negative) : ExactDigits(n.value); }

std::string Custom(const Number& n, std::string_view itemFormat);

std::string Standard(const Number& n, char letter, int precision) {
  bool hasPrecision = precision >= 0;
  char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  // Taken from the input and not from the rounded digits, so -0.001 under "F2" gives "-0.00".
  // CustomSection, in contrast, drops the sign of a value that rounds to zero.
  std::string sign = n.negative ? "-" : "";
  switch (upper) {
    case 'D': {
      if (!n.integral) BadFormat();
      std::string digits = std::to_string(n.magnitude);
      if (hasPrecision && static_cast<int>(digits.size()) < precision)
        digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
      return sign + digits;
    }
    case 'X': {
      if (!n.integral) BadFormat();
      // Rebuilds the two's complement bits from sign and magnitude, then trims them to the
      // argument's own size: an int of -1 gives FFFFFFFF. Eight-byte values skip the mask because
      // a shift by 64 is undefined.
      std::uint64_t bits = n.negative ? 0ULL - n.magnitude : n.magnitude;
      if (n.bytes < 8) bits &= (1ULL << (n.bytes * 8)) - 1;
      char buf[32];
      auto r = std::to_chars(buf, buf + sizeof buf, bits, 16);
      std::string digits(buf, r.ptr);
      if (letter == 'X')
        for (char& c : digits) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (hasPrecision && static_cast<int>(digits.size()) < precision)
        digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
      return digits;
    }
    case 'F':
    case 'N':
    case 'P':
    case 'C': {
      Dec d = ToDec(n);
      // Raising exp by 2 multiplies by 100, before rounding, so the decimals apply to the
      // percentage: 0.1234 becomes 12.34. Zero must keep exp 0.
      if (upper == 'P') d.exp += d.IsZero() ? 0 : 2;
      int decimals = hasPrecision ? precision : 2;
      d.RoundDecimals(decimals);
      std::string body = Fixed(d, decimals, upper != 'F');
      if (upper == 'P') return sign + body + " %";
      if (upper == 'C') return sign + "\u00a4" + body;
      return sign + body;
    }
    case 'E': {
      Dec d = ToDec(n);
      int p = hasPrecision ? precision : 6;
      // One digit stands before the point, so p decimals need p + 1 digits: 12345 under "E2" keeps
      // "123" and gives 1.23E+004.
      d.RoundAt(p + 1);
      std::string out = sign;
      out += d.IsZero() ? '0' : d.digits[0];
      if (p > 0) {
        out += '.';
        for (int k = 1; k <= p; ++k)
          out += k < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(k)] : '0';
      }
      return out + Exponent(d.IsZero() ? 0 : d.exp - 1, 3, true, letter == 'e' ? 'e' : 'E');
    }
    case 'G':
    case 'R': {
      char e = letter == 'g' || letter == 'r' ? 'e' : 'E';
      if (n.integral) {
        if (!hasPrecision || precision == 0 || upper == 'R') return sign + std::to_string(n.magnitude);
        return sign + General(FromUnsigned(n.magnitude, n.negative), precision, precision, e);
      }
      if (std::isnan(n.value)) return "NaN";
      if (std::isinf(n.value)) return n.value < 0 ? "-Infinity" : "Infinity";
      // The shortest digits are already final, so precision 0 keeps them all. Scientific form then
      // starts at 1E+15 for a double and 1E+07 for a float.
      if (upper == 'R' || !hasPrecision || precision == 0)
        return sign + General(ShortestDigits(n.value, n.isFloat), 0, n.isFloat ? 7 : 15, e);
      return sign + General(ExactDigits(n.value), precision, precision, e);
    }
    default:
      BadFormat();
  }
}

// The sections of a custom pattern, split at ';' outside quotes.
std::vector<std::string_view> Sections(std::string_view itemFormat) {
  // The views point into itemFormat and must not outlive it. There is at least one section, even
  // for an empty pattern, so Custom can read the first without a check.
  std::vector<std::string_view> out;
  std::size_t start = 0;
  char quote = 0;
  for (std::size_t i = 0; i < itemFormat.size(); ++i) {
    char c = itemFormat[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '\\') {
      ++i;
    } else if (c == ';') {
      out.push_back(itemFormat.substr(start, i - start));
      start = i + 1;
    }
  }
  out.push_back(itemFormat.substr(start));
  return out;
}

// Writes one section in two passes: the first counts placeholders, commas and percent signs, then
// the value is scaled and rounded, and the second puts its digits among the literals. Both passes
// must skip quoted and escaped text alike, or the counts would not match the placeholders written.
std::string CustomSection(Dec d, std::string_view f, bool writeSign) {
  // First pass: what the placeholders ask for.
  int intPlaceholders = 0, firstZero = -1, fracPlaceholders = 0, lastFracZero = 0, percents = 0, scale = 0;
  bool point = false, group = false;
  // A comma's meaning depends on what follows. Before another integer placeholder it asks for
  // grouping, as in "#,##0"; directly before the point or at the end each one divides by a
  // thousand, so "0,," shows millions.
  int pendingCommas = 0;
  for (std::size_t i = 0; i < f.size(); ++i) {
    char c = f[i];
    if (c == '\'' || c == '"') {
      std::size_t end = f.find(c, i + 1);
      i = end == std::string_view::npos ? f.size() : end;
      continue;
    }
    if (c == '\\') {
      ++i;
      continue;
    }
    if (c == '0' || c == '#') {
      if (!point) {
        if (pendingCommas > 0 && intPlaceholders > 0) group = true;
        pendingCommas = 0;
        if (c == '0' && firstZero < 0) firstZero = intPlaceholders;
        ++intPlaceholders;
      } else {
        ++fracPlaceholders;
        if (c == '0') lastFracZero = fracPlaceholders;
      }
    } else if (c == ',') {
      if (!point) ++pendingCommas;
    } else if (c == '.') {
      if (!point) {
        scale += pendingCommas;
        pendingCommas = 0;
      }
      point = true;
    } else if (c == '%') {
      ++percents;
    }
  }
  if (!point) scale += pendingCommas;
  // From the first '0' on, each integer place must be filled: "#,##0" has four placeholders with
  // the zero at index 3, so at least one digit is written.
  int minInt = firstZero < 0 ? 0 : intPlaceholders - firstZero;

  // Scaling only moves the exponent, and comes before rounding: 1500 under "0,.0" goes from exp 4
  // to 1 and is written 1.5.
  if (!d.IsZero()) d.exp += 2 * percents - 3 * scale;
  d.RoundDecimals(fracPlaceholders);
  std::string ints = d.IntDigits();
  if (static_cast<int>(ints.size()) < minInt) ints.insert(0, static_cast<std::size_t>(minInt) - ints.size(), '0');
  // Trailing zeros are dropped back to the last '0' placeholder: under "0.0#", 1.5 keeps "5" and 1
  // keeps "0".
  std::string frac;
  for (int k = 0; k < fracPlaceholders; ++k) frac += d.FracDigit(k);
  while (static_cast<int>(frac.size()) > lastFracZero && frac.back() == '0') frac.pop_back();
  std::string groupedInts = group ? Grouped(ints) : ints;

  // Second pass: write.
  std::string out = writeSign && d.negative && !d.IsZero() ? "-" : "";
  int intSeen = 0, fracSeen = 0;
  bool inFrac = false;
  // Digits beyond the placeholders all go out at the first one: 12345 under "0-00" has an excess
  // of 2 and gives "123-45".
  int excess = static_cast<int>(ints.size()) - intPlaceholders;
  for (std::size_t i = 0; i < f.size(); ++i) {
    char c = f[i];
    if (c == '\'' || c == '"') {
      std::size_t end = f.find(c, i + 1);
      // The first pass lets an unclosed quote run to the end; it is rejected here.
      if (end == std::string_view::npos) BadFormat();
      out.append(f.substr(i + 1, end - i - 1));
      i = end;
      continue;
    }
    if (c == '\\') {
      if (i + 1 < f.size()) out += f[++i];
      continue;
    }
    if ((c == '0' || c == '#') && !inFrac) {
      if (group) {
        // With grouping the whole integer part is written at the first placeholder, and later
        // integer placeholders add nothing.
        if (intSeen == 0) out += groupedInts;
      } else {
        if (intSeen == 0 && excess > 0) out += ints.substr(0, static_cast<std::size_t>(excess));
        int idx = static_cast<int>(ints.size()) - intPlaceholders + intSeen;
        // A negative index is a '#' with no digit to show, such as the first two of "###" for 5.
        if (idx >= 0) out += ints[static_cast<std::size_t>(idx)];
      }
      ++intSeen;
    } else if ((c == '0' || c == '#') && inFrac) {
      if (fracSeen < static_cast<int>(frac.size())) out += frac[static_cast<std::size_t>(fracSeen)];
      ++fracSeen;
    } else if (c == '.') {
      // The point appears only when fraction digits remain, so 3 under "0.##" is "3".
      if (!inFrac && !frac.empty()) out += '.';
      inFrac = true;
    } else if (c == ',') {
      // grouping or scaling, handled above
    } else {
      out += c;
    }
  }
  return out;
}

std::string Custom(const Number& n, std::string_view itemFormat) {
  Dec d = ToDec(n);
  // Custom patterns see a double as 15 significant digits (a float as 7) before they round, so
  // "0.00" writes 1.005 as 1.01 the way the game's texts always showed it.
  if (!n.integral) d.RoundAt(n.isFloat ? 7 : 15);
  auto sections = Sections(itemFormat);
  // The second section supplies its own mark for negatives, so the sign is removed: -5 under
  // "0;(0)" gives "(5)". An empty section falls back to the first one, which writes the minus.
  if (d.negative && !d.IsZero() && sections.size() >= 2 && !sections[1].empty()) {
    d.negative = false;
    return CustomSection(d, sections[1], false);
  }
  if (d.IsZero() && sections.size() >= 3 && !sections[2].empty()) return CustomSection(d, sections[2], false);
  return CustomSection(d, sections[0], true);
}

std::string NumberText(const Number& n, std::string_view itemFormat) {
  // These have no digits to work on, so they are answered before any format is looked at, even a
  // malformed one.
  if (!n.integral && (std::isnan(n.value) || std::isinf(n.value)))
    return std::isnan(n.value) ? "NaN" : (n.value < 0 ? "-Infinity" : "Infinity");
  if (itemFormat.empty()) return Standard(n, 'G', -1);
  // One letter with at most two digits, such as "N0" or "D12", is a standard format; "00" or "h0m"
  // is a pattern.
  bool standard = std::isalpha(static_cast<unsigned char>(itemFormat[0])) && itemFormat.size() <= 3;
  for (std::size_t i = 1; standard && i < itemFormat.size(); ++i)
    standard = std::isdigit(static_cast<unsigned char>(itemFormat[i])) != 0;
  if (standard) {
    // -1 stands for no precision given, which differs from an explicit 0: "F" writes two decimals
    // and "F0" none.
    int precision = -1;
    if (itemFormat.size() > 1) std::from_chars(itemFormat.data() + 1, itemFormat.data() + itemFormat.size(), precision);
    return Standard(n, itemFormat[0], precision);
  }
  return Custom(n, itemFormat);
}

}  // namespace

std::string FormatArg::ToString(std::string_view itemFormat) const {
  switch (kind_) {
    case Kind::Signed: {
      bool neg = i_ < 0;
      // Negated as unsigned, since the lowest 64-bit value has no positive signed counterpart.
      std::uint64_t mag = neg ? 0ULL - static_cast<std::uint64_t>(i_) : static_cast<std::uint64_t>(i_);
      return NumberText(Number{true, false, bytes_, neg, mag, 0}, itemFormat);
    }
    case Kind::Unsigned:
      return NumberText(Number{true, false, bytes_, false, u_, 0}, itemFormat);
    case Kind::Double:
    case Kind::Float:
      // signbit also marks -0.0 as negative, which a comparison with zero would miss.
      return NumberText(Number{false, kind_ == Kind::Float, 8, std::signbit(d_), 0, d_}, itemFormat);
    case Kind::String:
      // Strings, and the bool and char arguments stored as strings, ignore the item format.
      return s_;
    case Kind::Span:
      return span_.ToString(itemFormat);
    case Kind::Date:
      return date_.ToString(itemFormat);
  }
  return {};
}

// Copies literal text and replaces each item in one pass from left to right. Arguments may be used
// repeatedly, in any order or not at all; a single '}' outside an item is an error.
std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  std::size_t i = 0;
  const std::size_t n = format.size();
  while (i < n) {
    char c = format[i];
    if (c == '}') {
      if (i + 1 < n && format[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      BadFormat();
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < n && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    ++i;
    // {index[,alignment][:itemFormat]}
    std::size_t index = 0;
    bool digits = false;
    while (i < n && std::isdigit(static_cast<unsigned char>(format[i]))) {
      index = index * 10 + static_cast<std::size_t>(format[i] - '0');
      // Checked after each digit, so the next multiplication cannot overflow; the width below is
      // limited the same way.
      if (index > 1000000) BadFormat();
      digits = true;
      ++i;
    }
    if (!digits) BadFormat();
    while (i < n && format[i] == ' ') ++i;
    int width = 0;
    bool left = false;
    if (i < n && format[i] == ',') {
      ++i;
      while (i < n && format[i] == ' ') ++i;
      // A minus aligns left: "ab" gives "ab   " under "{0,-5}" and "   ab" under "{0,5}".
      if (i < n && format[i] == '-') {
        left = true;
        ++i;
      }
      bool widthDigits = false;
      while (i < n && std::isdigit(static_cast<unsigned char>(format[i]))) {
        width = width * 10 + (format[i] - '0');
        if (width > 1000000) BadFormat();
        widthDigits = true;
        ++i;
      }
      if (!widthDigits) BadFormat();
      while (i < n && format[i] == ' ') ++i;
    }
    std::string itemFormat;
    if (i < n && format[i] == ':') {
      ++i;
      while (true) {
        if (i >= n) BadFormat();
        if (format[i] == '}') {
          // A doubled brace belongs to the item format, and the first pair found wins: "{0:0}}}"
          // has the format "0}" and writes 5 as "5}".
          if (i + 1 < n && format[i + 1] == '}') {
            itemFormat += '}';
            i += 2;
            continue;
          }
          break;
        }
        if (format[i] == '{') {
          if (i + 1 < n && format[i + 1] == '{') {
            itemFormat += '{';
            i += 2;
            continue;
          }
          BadFormat();
        }
        itemFormat += format[i++];
      }
    }
    if (i >= n || format[i] != '}') BadFormat();
    ++i;
    if (index >= args.size())
      throw std::invalid_argument(
          "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
    std::string text = args[index].ToString(itemFormat);
    // The width is a minimum counted in chars of the string; longer text is kept whole.
    if (static_cast<int>(text.size()) < width) {
      std::string pad(static_cast<std::size_t>(width) - text.size(), ' ');
      text = left ? text + pad : pad + text;
    }
    out += text;
  }
  return out;
}

}  // namespace engine
