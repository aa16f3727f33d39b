/*
 * Takes its address from the settings or a built-in default, and reads an answer in two steps: the
 * utc_datetime text out of the body, then that text into a UTC date.
 */
#include "core/time/sources/WorldTimeAPITimeSource.h"

#include "engine/core/Engine.h"

namespace Studio::Time {

void WorldTimeAPITimeSource::Awake() {
  _url = engine::Engine::Current().settings.GetString("time.worldTimeUrl", kDefaultUrl);
}

std::optional<DateTime> WorldTimeAPITimeSource::ParseDateTime(const std::string& text) {
  auto parsed = ParseWithDeviceCulture(text);
  if (!parsed) return std::nullopt;
  return ToUniversalTime(*parsed);
}

// A body without the key and a text that does not parse both end as nullopt.
std::optional<DateTime> WorldTimeAPITimeSource::ReadTime(const std::string& body) const {
  auto text = ReadTimeText(body, "utc_datetime");
  if (!text) return std::nullopt;
  TimeRequest answer{*text};
  return ParseDateTime(answer.utc_datetime);
}

}  // namespace Studio::Time
