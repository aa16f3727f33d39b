// Lenient date reading for CultureInfo::TryParse.
//
// The text is cut into numbers, words and single punctuation marks. Numbers before a time
// (h:mm...) form the date; between them the platform's parser takes the culture's own
// separator and '-', and treats another culture's mark ('/', '.') or plain blanks as a gap, so a
// day-first culture reads "04/03/2026" as the 4th of March while a month-first one reads the 3rd
// of April.
// That leniency is what lets a save written under one device language load under another.
#include <cctype>
#include <stdexcept>
#include <vector>

#include "engine/time/CultureInfo.h"

namespace engine {

namespace {

struct Token {
  enum Kind { Number, Word, Mark } kind;
  std::string_view text;
  bool blankBefore = false;
  int value = 0;   // numbers of up to 9 digits
  int digits = 0;
};

void Tokenise(std::string_view s, std::vector<Token>& out) {
  std::size_t i = 0;
  bool blank = false;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (std::isspace(c)) {
      blank = true;
      ++i;
      continue;
    }
    Token t{Token::Mark, s.substr(i, 1), blank};
    if (std::isdigit(c)) {
      std::size_t start = i;
      while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
      t.kind = Token::Number;
      t.text = s.substr(start, i - start);
      t.digits = static_cast<int>(i - start);
      if (t.digits > 9) {
        // Only a fraction of a second may run this long; keep its first digits.
        for (std::size_t k = 0; k < 9; ++k) t.value = t.value * 10 + (s[start + k] - '0');
      } else {
        for (char d : t.text) t.value = t.value * 10 + (d - '0');
      }
    } else if (std::isalpha(c)) {
      std::size_t start = i;
      while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i]))) ++i;
      t.kind = Token::Word;
      t.text = s.substr(start, i - start);
    } else {
      ++i;
    }
    out.push_back(t);
    blank = false;
  }
}

bool SameWord(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

int FullYear(int year, int digits) {
  // Two-digit years fall in 1950-2049, the platform's default window.
  if (digits <= 2) return year <= 49 ? 2000 + year : 1900 + year;
  return year;
}

}  // namespace

std::optional<DateTime> CultureInfo::TryParse(std::string_view text) const {
  std::vector<Token> t;
  Tokenise(text, t);
  if (t.empty()) return std::nullopt;
  const std::size_t n = t.size();
  std::size_t i = 0;
  auto isMark = [&](std::size_t k, char c) { return k < n && t[k].kind == Token::Mark && t[k].text[0] == c; };
  auto isNumber = [&](std::size_t k) { return k < n && t[k].kind == Token::Number; };
  // A number followed by ':' starts a time.
  auto startsTime = [&](std::size_t k) { return isNumber(k) && isMark(k + 1, ':'); };

  // Date: two or three numbers with a separator or a gap between them.
  std::vector<const Token*> dateNumbers;
  while (isNumber(i) && !startsTime(i) && dateNumbers.size() < 3) {
    if (t[i].digits > 4) return std::nullopt;
    dateNumbers.push_back(&t[i]);
    ++i;
    if (dateNumbers.size() == 3 || !(i < n)) break;
    if (t[i].kind == Token::Mark && !t[i].blankBefore) {
      char c = t[i].text[0];
      bool separator = c == '-' || c == '/' || c == '.' || (!dateSeparator_.empty() && c == dateSeparator_[0]);
      if (!separator || !isNumber(i + 1) || startsTime(i + 1)) break;
      ++i;
    } else if (!isNumber(i) || startsTime(i)) {
      break;
    }
  }
  bool haveDate = !dateNumbers.empty();
  if (dateNumbers.size() == 1) return std::nullopt;
  int year = 0, month = 0, day = 0;
  bool yearFirst = false;
  if (haveDate) {
    const Token& a = *dateNumbers[0];
    const Token& b = *dateNumbers[1];
    const bool three = dateNumbers.size() == 3;
    if (a.digits >= 3) {
      yearFirst = true;
      if (b.digits > 2 || (three && dateNumbers[2]->digits > 2)) return std::nullopt;
      year = a.value;
      month = b.value;
      day = three ? dateNumbers[2]->value : 1;
    } else {
      if (b.digits > 2) return std::nullopt;
      month = order_ == DateOrder::MDY ? a.value : b.value;
      day = order_ == DateOrder::MDY ? b.value : a.value;
      year = three ? FullYear(dateNumbers[2]->value, dateNumbers[2]->digits) : DateTime::Now().Year();
    }
    // Between the date and a time: blanks, a comma, or ISO's 'T' straight after the day.
    if (isMark(i, ',')) ++i;
    else if (yearFirst && i < n && t[i].kind == Token::Word && SameWord(t[i].text, "T") && !t[i].blankBefore &&
             startsTime(i + 1))
      ++i;
  }

  int hour = 0, minute = 0, second = 0;
  std::int64_t fraction = 0;
  bool haveTime = false;
  if (startsTime(i)) {
    if (t[i].digits > 2 || !isNumber(i + 2) || t[i + 2].digits > 2) return std::nullopt;
    hour = t[i].value;
    minute = t[i + 2].value;
    i += 3;
    if (isMark(i, ':')) {
      if (!isNumber(i + 1) || t[i + 1].digits > 2) return std::nullopt;
      second = t[i + 1].value;
      i += 2;
      if ((isMark(i, '.') || isMark(i, ',')) && isNumber(i + 1) && !t[i + 1].blankBefore) {
        std::string_view digits = t[i + 1].text;
        std::int64_t scale = 1000000;
        for (std::size_t k = 0; k < digits.size() && scale > 0; ++k, scale /= 10) fraction += (digits[k] - '0') * scale;
        i += 2;
      }
    }
    haveTime = true;
    if (i < n && t[i].kind == Token::Word) {
      bool am = !am_.empty() && SameWord(t[i].text, am_);
      bool pm = !pm_.empty() && SameWord(t[i].text, pm_);
      if (am || pm) {
        if (hour > 12) return std::nullopt;
        if (pm && hour < 12) hour += 12;
        if (am && hour == 12) hour = 0;
        ++i;
      }
    }
  }
  if (!haveDate && !haveTime) return std::nullopt;

  bool haveZone = false;
  TimeSpan zone;
  if (i < n && t[i].kind == Token::Word && SameWord(t[i].text, "Z")) {
    haveZone = true;
    ++i;
  } else if (haveTime && (isMark(i, '+') || isMark(i, '-')) && isNumber(i + 1)) {
    bool negative = t[i].text[0] == '-';
    const Token& h = t[i + 1];
    int zh = h.value, zm = 0;
    i += 2;
    if (h.digits == 4) {
      zm = zh % 100;
      zh /= 100;
    } else if (h.digits > 2) {
      return std::nullopt;
    } else if (isMark(i, ':')) {
      if (!isNumber(i + 1) || t[i + 1].digits != 2) return std::nullopt;
      zm = t[i + 1].value;
      i += 2;
    }
    if (zh > 14 || zm > 59) return std::nullopt;
    zone = TimeSpan(zh, zm, 0);
    if (negative) zone = -zone;
    haveZone = true;
  }
  if (i != n) return std::nullopt;

  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  try {
    DateTime date = haveDate ? DateTime(year, month, day) : DateTime::Now().Date();
    std::int64_t ticks = date.Ticks() + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
                         second * TimeSpan::TicksPerSecond + fraction;
    DateTime result(ticks, DateTimeKind::Unspecified);
    if (!haveZone) return result;
    // A zone means the text names a moment; it is handed back in device local time.
    DateTime utc = DateTime::SpecifyKind(result.Subtract(zone), DateTimeKind::Utc);
    return utc.ToLocalTime();
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

}  // namespace engine
