#pragma once
// CultureInfo: the date and time conventions of the cultures the game meets on players' devices
// (en-US, pl-PL, it-IT, de-DE, fr-FR) and of the invariant culture. Saved dates are written as
// the device culture's "general" text ("G": short date + long time) and read back leniently,
// so a save written under one device language still loads under another.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/DateTime.h"

namespace engine {

class CultureInfo {
 public:
  // "" is the invariant culture. Get throws std::invalid_argument for a culture we do not know.
  static const CultureInfo& Get(std::string_view name);
  static const CultureInfo* Find(std::string_view name);
  static const CultureInfo& InvariantCulture();
  // The device culture: the setting "device.culture" of the current engine, "en-US" when it is
  // unset or names a culture we do not know.
  static const CultureInfo& Current();

  const std::string& Name() const { return name_; }
  const std::string& ShortDatePattern() const { return shortDate_; }
  const std::string& LongTimePattern() const { return longTime_; }
  const std::string& ShortTimePattern() const { return shortTime_; }
  const std::string& AMDesignator() const { return am_; }
  const std::string& PMDesignator() const { return pm_; }
  const std::string& DateSeparator() const { return dateSeparator_; }
  std::string GeneralPattern() const { return shortDate_ + " " + longTime_; }

  // Standard formats: "" and "G" (short date + long time), "g" (short date + short time), "d",
  // "t", "T", "o"/"O" (round trip), "s" (sortable), "u" (universal sortable, no conversion).
  // Anything longer is a custom pattern of d, dd, M, MM, y..yyyyy, h, hh, H, HH, m, mm, s, ss,
  // f/F (1-7), t, tt, z, zz, zzz, K, ':', '/', quoted and backslash-escaped literals. Names of
  // months and days are not supported. Throws std::invalid_argument on a format we cannot write.
  std::string Format(const DateTime& value, std::string_view format) const;

  // Lenient reading in the manner of the platform's default date parsing for this culture:
  // surrounding blanks; two or three date numbers in the culture's order (year first when the
  // first has four digits; month and day alone take the current year), between them the
  // culture's separator, '-', '/', '.' or blanks; a time h:mm[:ss[.fffffff]] with AM/PM where
  // the culture has them; a time alone takes today's date; ISO 8601
  // "yyyy-MM-ddTHH:mm:ss[.fff][Z|+hh:mm]" in every culture. A text with a zone is converted to
  // device local time (kind Local); otherwise the kind is Unspecified.
  std::optional<DateTime> TryParse(std::string_view text) const;

 private:
  enum class DateOrder { MDY, DMY };
  CultureInfo(std::string name, std::string shortDate, std::string longTime, std::string shortTime,
              std::string am, std::string pm, std::string dateSeparator, DateOrder order);
  static const std::vector<CultureInfo>& All();

  std::string name_;
  std::string shortDate_;
  std::string longTime_;
  std::string shortTime_;
  std::string am_;
  std::string pm_;
  std::string dateSeparator_;
  DateOrder order_;
};

}  // namespace engine
