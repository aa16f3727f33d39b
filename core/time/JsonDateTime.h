#pragma once
// JsonDateTime: a date kept as a 64-bit UTC file time, for records that want a number rather
// than a culture's text. Converting either way notes it in the log.
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/time/DateTime.h"

struct JsonDateTime {
  std::int64_t value = 0;

  JsonDateTime() = default;
  JsonDateTime(engine::DateTime date) : value(date.ToFileTimeUtc()) { engine::Log::Info("Converted to JDT"); }

  operator engine::DateTime() const {
    engine::Log::Info("Converted to time");
    return engine::DateTime::FromFileTimeUtc(value);
  }
};
