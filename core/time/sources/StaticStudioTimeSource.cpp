/*
 * Builds the endpoint's address once in Awake, then turns each answer body into a date: ReadTime
 * takes out the server_time text and ParseDateTime reads it with no conversion to UTC.
 */
#include "core/time/sources/StaticStudioTimeSource.h"

#include "engine/core/Engine.h"

namespace Studio::Time {

void StaticStudioTimeSource::Awake() {
  const std::string base = engine::Engine::Current().settings.GetString("time.studioUrl");
  if (base.empty()) {
    _url.clear();
    return;
  }
  // Both "a/b" and "a/b/" as the base end up with a single slash before the path.
  _url = base.back() == '/' ? base + kPath : base + "/" + kPath;
}

std::optional<DateTime> StaticStudioTimeSource::ParseDateTime(const std::string& text) {
  return ParseWithDeviceCulture(text);
}

std::optional<DateTime> StaticStudioTimeSource::ReadTime(const std::string& body) const {
  auto text = ReadTimeText(body, "server_time");
  if (!text) return std::nullopt;
  TimeRequest answer{*text};
  return ParseDateTime(answer.server_time);
}

}  // namespace Studio::Time
