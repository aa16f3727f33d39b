#pragma once
// StaticStudioTimeSource: our own HTTPS time endpoint, "TimeManager/TimeManager.php" under the
// base address of the setting "time.studioUrl"; it answers {"server_time": "..."}. Without that
// setting the source has no address and fails at once, so the next source is asked.
#include <optional>
#include <string>

#include "core/time/sources/HttpTimeSource.h"

namespace Studio::Time {

class StaticStudioTimeSource : public HttpTimeSource {
 public:
  static constexpr const char* kPath = "TimeManager/TimeManager.php";

  // The answer's one key.
  struct TimeRequest {
    std::string server_time;
  };

  void Awake() override;

  // The text as the device culture reads it, taken as it stands.
  static std::optional<DateTime> ParseDateTime(const std::string& text);

 protected:
  std::optional<DateTime> ReadTime(const std::string& body) const override;
};

}  // namespace Studio::Time
