// Lenient date reading for CultureInfo::TryParse.
#include <cctype>
#include <stdexcept>

#include "engine/time/CultureInfo.h"

namespace engine {

namespace {

struct Reader {
  std::string_view s;
  std::size_t i = 0;

  bool AtEnd() const { return i >= s.size(); }
  char Peek(std::size_t ahead = 0) const { return i + ahead < s.size() ? s[i + ahead] : '\0'; }
  bool IsDigit(std::size_t ahead = 0) const { return std::isdigit(static_cast<unsigned char>(Peek(ahead))) != 0; }
  bool SkipBlanks() {
    std::size_t start = i;
    while (!AtEnd() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    return i != start;
  }
  // Up to `maxDigits` digits; false when there is none or there are more.
  bool Number(int* value, int* digits, int maxDigits) {
    int v = 0, n = 0;
    while (IsDigit()) {
      if (++n > maxDigits) return false;
      v = v * 10 + (s[i++] - '0');
    }
    *value = v;
    if (digits) *digits = n;
    return n > 0;
  }
  bool Accept(char c) {
    if (Peek() != c) return false;
    ++i;
    return true;
  }
  // A word (case-insensitive) that ends at a blank, a sign or the end of the text.
  bool AcceptWord(std::string_view word) {
    if (word.empty() || s.size() - i < word.size()) return false;
    for (std::size_t k = 0; k < word.size(); ++k)
      if (std::toupper(static_cast<unsigned char>(s[i + k])) != std::toupper(static_cast<unsigned char>(word[k])))
        return false;
    char after = i + word.size() < s.size() ? s[i + word.size()] : '\0';
    if (std::isalnum(static_cast<unsigned char>(after))) return false;
    i += word.size();
    return true;
  }
};

int FullYear(int year, int digits) {
  // Two-digit years fall in 1950-2049, the platform's default window.
  if (digits <= 2) return year <= 49 ? 2000 + year : 1900 + year;
  return year;
}

}  // namespace

std::optional<DateTime> CultureInfo::TryParse(std::string_view text) const {
  Reader r{text};
  r.SkipBlanks();
  if (r.AtEnd()) return std::nullopt;

  int year = 0, month = 0, day = 0;
  bool haveDate = false;
  bool yearFirst = false;
  const char ownSep = dateSeparator_.empty() ? '/' : dateSeparator_[0];

  // A date starts with a number followed by a date separator (a time has ':' there).
  std::size_t numEnd = r.i;
  while (numEnd < text.size() && std::isdigit(static_cast<unsigned char>(text[numEnd]))) ++numEnd;
  char afterFirst = numEnd < text.size() ? text[numEnd] : '\0';
  bool longFirst = numEnd - r.i >= 3;
  bool dateSep = afterFirst == ownSep || afterFirst == '-' ||
                 (longFirst && (afterFirst == '/' || afterFirst == '.'));
  if (numEnd > r.i && dateSep) {
    int n1, d1, n2, d2, n3 = 0, d3 = 0;
    if (!r.Number(&n1, &d1, 4)) return std::nullopt;
    char sep = r.Peek();
    r.Accept(sep);
    if (!r.Number(&n2, &d2, 4)) return std::nullopt;
    bool three = false;
    if (r.Peek() == sep && std::isdigit(static_cast<unsigned char>(r.Peek(1)))) {
      r.Accept(sep);
      if (!r.Number(&n3, &d3, 4)) return std::nullopt;
      three = true;
    }
    if (d1 >= 3) {
      yearFirst = true;
      if (d2 > 2 || (three && d3 > 2)) return std::nullopt;
      year = n1;
      month = n2;
      day = three ? n3 : 1;
    } else {
      if (d2 > 2) return std::nullopt;
      int first = order_ == DateOrder::MDY ? n1 : n2;   // month
      int second = order_ == DateOrder::MDY ? n2 : n1;  // day
      month = first;
      day = second;
      year = three ? FullYear(n3, d3) : DateTime::Now().Year();
    }
    haveDate = true;
  }

  int hour = 0, minute = 0, second = 0;
  std::int64_t fraction = 0;
  bool haveTime = false;
  bool haveZone = false;
  TimeSpan zone;

  if (haveDate) {
    bool blank = r.SkipBlanks();
    if (r.Accept(',')) {
      blank = true;
      r.SkipBlanks();
    }
    if (!blank && yearFirst && (r.Peek() == 'T' || r.Peek() == 't') && r.IsDigit(1)) {
      r.Accept(r.Peek());
      blank = true;
    }
    if (!r.AtEnd() && !blank && r.Peek() != 'Z' && r.Peek() != 'z') return std::nullopt;
  }

  if (!r.AtEnd() && r.IsDigit()) {
    int hd, md;
    if (!r.Number(&hour, &hd, 2) || !r.Accept(':') || !r.Number(&minute, &md, 2)) return std::nullopt;
    if (r.Accept(':')) {
      int sd;
      if (!r.Number(&second, &sd, 2)) return std::nullopt;
      if (r.Peek() == '.' || r.Peek() == ',') {
        r.Accept(r.Peek());
        if (!r.IsDigit()) return std::nullopt;
        std::int64_t scale = 1000000;
        while (r.IsDigit()) {
          fraction += (r.Peek() - '0') * scale;
          scale /= 10;
          ++r.i;
        }
      }
    }
    haveTime = true;
    r.SkipBlanks();
    bool pm = false, am = false;
    if (!am_.empty() && r.AcceptWord(am_)) am = true;
    else if (!pm_.empty() && r.AcceptWord(pm_)) pm = true;
    if (am || pm) {
      if (hour > 12) return std::nullopt;
      if (pm && hour < 12) hour += 12;
      if (am && hour == 12) hour = 0;
      r.SkipBlanks();
    }
  }

  if (!r.AtEnd() && (r.Peek() == 'Z' || r.Peek() == 'z')) {
    ++r.i;
    haveZone = true;
  } else if (!r.AtEnd() && haveTime && (r.Peek() == '+' || r.Peek() == '-')) {
    bool negative = r.Peek() == '-';
    ++r.i;
    int zh, zhd, zm = 0, zmd = 0;
    if (!r.Number(&zh, &zhd, 4)) return std::nullopt;
    if (zhd == 4) {
      zm = zh % 100;
      zh /= 100;
    } else if (zhd > 2) {
      return std::nullopt;
    } else if (r.Accept(':') && !r.Number(&zm, &zmd, 2)) {
      return std::nullopt;
    }
    if (zh > 14 || zm > 59) return std::nullopt;
    zone = TimeSpan(zh, zm, 0);
    if (negative) zone = -zone;
    haveZone = true;
  }
  r.SkipBlanks();
  if (!r.AtEnd() || (!haveDate && !haveTime)) return std::nullopt;

  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  try {
    DateTime date = haveDate ? DateTime(year, month, day) : DateTime::Now().Date();
    std::int64_t ticks = date.Ticks() + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                         second * TimeSpan::TicksPerSecond + fraction;
    DateTime result(ticks, DateTimeKind::Unspecified);
    if (!haveZone) return result;
    DateTime utc = DateTime::SpecifyKind(result.Subtract(zone), DateTimeKind::Utc);
    return utc.ToLocalTime();
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

}  // namespace engine
