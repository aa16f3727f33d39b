#include "core/time/DateTimeHelper.h"

#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/time/CultureInfo.h"

namespace {

std::optional<engine::DateTime> TryCultures(std::string_view text) {
  const auto& fixed = DateTimeHelper::Cultures();
  // Built per call: the preferred pair first, then the rest of the fixed list.
  std::vector<std::string> order;
  if (text.find("AM") != std::string_view::npos || text.find("PM") != std::string_view::npos)
    order = {"en-US", "pl-PL"};
  else
    order = {"pl-PL", "en-US"};
  for (const auto& name : fixed)
    if (name != "en-US" && name != "pl-PL") order.push_back(name);
  for (const auto& name : order)
    if (auto d = engine::CultureInfo::Get(name).TryParse(text)) return d;
  if (text.empty()) return engine::DateTime::MinValue();
  return engine::CultureInfo::Current().TryParse(text);
}

}  // namespace

const std::vector<std::string>& DateTimeHelper::Cultures() {
  static const std::vector<std::string> cultures = {"en-US", "pl-PL", "it-IT", "de-DE", "fr-FR"};
  return cultures;
}

engine::DateTime DateTimeHelper::DateTimeParse(std::string_view text) {
  if (auto d = TryCultures(text)) return *d;
  engine::Log::Warning("[DateTimeHelper]Could not read the date \"" + std::string(text) +
                       "\"; using the earliest date instead");
  return engine::DateTime::MinValue();
}

engine::DateTime DateTimeHelper::DateTimeParseOrThrow(std::string_view text) {
  if (auto d = TryCultures(text)) return *d;
  throw std::invalid_argument("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
}

std::optional<engine::DateTime> DateTimeHelper::TryDateTimeParse(std::string_view text) { return TryCultures(text); }

std::string DateTimeHelper::DateTimeToText(engine::DateTime date) {
  // The invariant culture (a device culture set to "") writes month first without AM or PM, a
  // text the reader would take day first; the en-US form says the same moment and reads back.
  if (engine::CultureInfo::Current().Name().empty()) return date.ToString("G", engine::CultureInfo::Get("en-US"));
  return date.ToString("G");
}
