/*
 * Counts successes and failures and keeps the last time; the callbacks hold a pointer to the
 * recorder, so it must outlive the request.
 */
#pragma once
// Records what a time source answers.
#include <functional>
#include <optional>

#include "core/time/sources/TimeSourceInterface.h"

namespace testsupport {

struct TimeAnswers {
  int successes = 0;
  int failures = 0;
  std::optional<Studio::Time::DateTime> last;
  std::function<void(Studio::Time::DateTime)> OnSuccess() {
    return [this](Studio::Time::DateTime t) {
      ++successes;
      last = t;
    };
  }
  std::function<void()> OnFailed() {
    return [this] { ++failures; };
  }
};

}  // namespace testsupport
