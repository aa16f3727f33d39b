#pragma once
// WorldTimeAPITimeSource: a public world-time HTTPS API (the setting "time.worldTimeUrl", by
// default the UTC zone of worldtimeapi.org); it answers {"utc_datetime": "...", ...}.
#include <optional>
#include <string>

#include "core/time/sources/HttpTimeSource.h"

namespace Studio::Time {

class WorldTimeAPITimeSource : public HttpTimeSource {
 public:
  static constexpr const char* kDefaultUrl = "https://worldtimeapi.org/api/timezone/UTC";

  // The answer's one key this game reads.
  struct TimeRequest {
    std::string utc_datetime;
  };

  void Awake() override;

  // The text as the device culture reads it, converted to UTC.
  static std::optional<DateTime> ParseDateTime(const std::string& text);

 protected:
  std::optional<DateTime> ReadTime(const std::string& body) const override;
};

}  // namespace Studio::Time
