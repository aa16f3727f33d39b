/*
 * Holds a fixed table of cultures and writes dates by their patterns. Find, Get, InvariantCulture
 * and Current all pick from the one list that All builds on first use. Format first turns a
 * standard one-letter format into a pattern, then walks the pattern letter by letter, appending
 * fields and literals; the culture supplies the date separator and the AM and PM texts. A format
 * it cannot write ends in std::invalid_argument through BadFormat.
 */
#include "engine/time/CultureInfo.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/core/Engine.h"

namespace engine {

CultureInfo::CultureInfo(std::string name, std::string shortDate, std::string longTime, std::string shortTime,
                         std::string am, std::string pm, std::string dateSeparator, DateOrder order)
    : name_(std::move(name)),
      shortDate_(std::move(shortDate)),
      longTime_(std::move(longTime)),
      shortTime_(std::move(shortTime)),
      am_(std::move(am)),
      pm_(std::move(pm)),
      dateSeparator_(std::move(dateSeparator)),
      order_(order) {}

const std::vector<CultureInfo>& CultureInfo::All() {
  // Built once and constant afterwards, so the pointers and references handed out stay valid until
  // the program ends.
  static const std::vector<CultureInfo> all = [] {
    std::vector<CultureInfo> v;
    // Must stay first, because InvariantCulture returns the front of the list.
    v.push_back(CultureInfo("", "MM/dd/yyyy", "HH:mm:ss", "HH:mm", "AM", "PM", "/", DateOrder::MDY));
    v.push_back(CultureInfo("en-US", "M/d/yyyy", "h:mm:ss tt", "h:mm tt", "AM", "PM", "/", DateOrder::MDY));
    v.push_back(CultureInfo("pl-PL", "dd.MM.yyyy", "HH:mm:ss", "HH:mm", "", "", ".", DateOrder::DMY));
    v.push_back(CultureInfo("it-IT", "dd/MM/yyyy", "HH:mm:ss", "HH:mm", "", "", "/", DateOrder::DMY));
    v.push_back(CultureInfo("de-DE", "dd.MM.yyyy", "HH:mm:ss", "HH:mm", "", "", ".", DateOrder::DMY));
    v.push_back(CultureInfo("fr-FR", "dd/MM/yyyy", "HH:mm:ss", "HH:mm", "", "", "/", DateOrder::DMY));
    return v;
  }();
  return all;
}

// Compares names without regard to case, so "PL-pl" finds pl-PL; an empty name matches the
// invariant culture.
const CultureInfo* CultureInfo::Find(std::string_view name) {
  for (const CultureInfo& c : All()) {
    if (c.name_.size() != name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < name.size() && same; ++i)
      same = std::tolower(static_cast<unsigned char>(c.name_[i])) == std::tolower(static_cast<unsigned char>(name[i]));
    if (same) return &c;
  }
  return nullptr;
}

const CultureInfo& CultureInfo::Get(std::string_view name) {
  if (const CultureInfo* c = Find(name)) return *c;
  throw std::invalid_argument("Culture is not supported. Culture name '" + std::string(name) +
                              "' is not a supported culture.");
}

const CultureInfo& CultureInfo::InvariantCulture() { return All().front(); }

const CultureInfo& CultureInfo::Current() {
  Engine* e = Engine::CurrentOrNull();
  if (e) {
    if (const CultureInfo* c = Find(e->settings.GetString("device.culture", "en-US"))) return *c;
  }
  // Dereferenced without a check, which relies on the en-US row staying in All.
  return *Find("en-US");
}

namespace {

[[noreturn]] void BadFormat(std::string_view what) {
  throw std::invalid_argument("Input string was not in a correct format: " + std::string(what));
}

// The width is a minimum and cuts nothing: 7 at width 2 gives "07", and 2026 at width 3 gives
// "2026".
void Pad(std::string& out, long long value, int width) {
  std::string s = std::to_string(value);
  if (static_cast<int>(s.size()) < width) out.append(static_cast<std::size_t>(width) - s.size(), '0');
  out += s;
}

// Writes -330 minutes as "-5" for form 1, "-05" for form 2 and "-05:30" for form 3. The sign is
// written first and then dropped, so that division and remainder work on a positive number.
void Offset(std::string& out, TimeSpan offset, int form) {
  long long minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
  out += minutes < 0 ? '-' : '+';
  if (minutes < 0) minutes = -minutes;
  if (form == 1) {
    out += std::to_string(minutes / 60);
  } else {
    Pad(out, minutes / 60, 2);
    if (form == 3) {
      out += ':';
      Pad(out, minutes % 60, 2);
    }
  }
}

}  // namespace

std::string CultureInfo::Format(const DateTime& value, std::string_view format) const {
  std::string pattern;
  if (format.empty() || format == "G") {
    pattern = GeneralPattern();
  } else if (format.size() == 1) {
    // A single character is looked up here as a standard format and is not read as a custom field,
    // so an unknown one throws.
    switch (format[0]) {
      case 'g': pattern = shortDate_ + " " + shortTime_; break;
      case 'd': pattern = shortDate_; break;
      case 't': pattern = shortTime_; break;
      case 'T': pattern = longTime_; break;
      case 'o':
      case 'O': pattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK"; break;
      case 's': pattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss"; break;
      case 'u': pattern = "yyyy'-'MM'-'dd HH':'mm':'ss'Z'"; break;
      default: BadFormat(format);
    }
  } else {
    pattern = std::string(format);
  }

  int year, month, day;
  year = value.Year();
  month = value.Month();
  day = value.Day();
  std::string out;
  std::string_view f = pattern;
  std::size_t i = 0;
  while (i < f.size()) {
    char c = f[i];
    // Counts how often the letter repeats, since the length chooses the form: for 9 March, "M"
    // gives "3" and "MM" gives "03".
    int run = 1;
    while (i + static_cast<std::size_t>(run) < f.size() && f[i + static_cast<std::size_t>(run)] == c) ++run;
    switch (c) {
      case 'd':
        if (run > 2) BadFormat("day names are not supported");
        Pad(out, day, run);
        break;
      case 'M':
        if (run > 2) BadFormat("month names are not supported");
        Pad(out, month, run);
        break;
      case 'y':
        // One or two letters keep the last two digits, so 2005 gives "5" or "05"; longer runs
        // write the full year, "yyyyy" giving "02005".
        if (run <= 2) Pad(out, year % 100, run);
        else Pad(out, year, run);
        break;
      case 'h': {
        // On the twelve-hour clock, hours 0 and 12 both leave remainder 0 and are written as 12,
        // while 15 becomes 3.
        int h = value.Hour() % 12;
        Pad(out, h == 0 ? 12 : h, std::min(run, 2));
        break;
      }
      case 'H': Pad(out, value.Hour(), std::min(run, 2)); break;
      case 'm': Pad(out, value.Minute(), std::min(run, 2)); break;
      case 's': Pad(out, value.Second(), std::min(run, 2)); break;
      case 'f':
      case 'F': {
        if (run > 7) BadFormat(format);
        std::string digits;
        // Padding to seven digits keeps the leading zeros of a small fraction. The digits are then
        // cut, not rounded: 0.0567 s is "0567000", so "fff" writes "056".
        Pad(digits, value.Ticks() % TimeSpan::TicksPerSecond, 7);
        digits.resize(static_cast<std::size_t>(run));
        if (c == 'F') {
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
          // A trailing '.' before an empty F-run goes with it.
          if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
        }
        out += digits;
        break;
      }
      case 't': {
        // Cultures without these designators hold empty texts, hence the check before the first
        // letter is taken.
        const std::string& d = value.Hour() < 12 ? am_ : pm_;
        if (run == 1) {
          if (!d.empty()) out += d[0];
        } else {
          out += d;
        }
        break;
      }
      case 'z': {
        // UTC values show a zero offset, and the other kinds show the device's.
        TimeSpan off = value.Kind() == DateTimeKind::Utc ? TimeSpan() : DateTime::LocalUtcOffset();
        Offset(out, off, std::min(run, 3));
        break;
      }
      case 'K':
        // An Unspecified value writes nothing here, as it names no zone.
        if (value.Kind() == DateTimeKind::Utc) out += 'Z';
        else if (value.Kind() == DateTimeKind::Local) Offset(out, DateTime::LocalUtcOffset(), 3);
        run = 1;
        i += 1;
        continue;
      case ':':
        out += ':';
        run = 1;
        i += 1;
        continue;
      case '/':
        out += dateSeparator_;
        run = 1;
        i += 1;
        continue;
      case '\'':
      case '"': {
        // Text up to the same kind of quote is copied as it stands, so field letters inside it are
        // not replaced; a missing closing quote throws.
        std::size_t end = f.find(c, i + 1);
        if (end == std::string_view::npos) BadFormat(format);
        out.append(f.substr(i + 1, end - i - 1));
        i = end + 1;
        continue;
      }
      case '\\':
        if (i + 1 >= f.size()) BadFormat(format);
        out += f[i + 1];
        i += 2;
        continue;
      // Writes nothing itself but makes the format longer than one character: "%d" gives the bare
      // day, where "d" gives the short date.
      case '%':
        i += 1;
        continue;
      case 'g':
        BadFormat("eras are not supported");
      default:
        out += c;
        i += 1;
        continue;
    }
    // Reached by the field letters that consume their whole run, even where fewer digits were
    // written; the other cases move the index themselves and continue.
    i += static_cast<std::size_t>(run);
  }
  return out;
}

}  // namespace engine
