/*
 * Keeps the names of design events in a list behind a mutex and logs each one after the lock is
 * released; readers get a copy of the list.
 */
#include "engine/sdk/Analytics.h"

#include "engine/core/Engine.h"

namespace engine {

void AnalyticsService::SendDesignEvent(const std::string& eventName) {
  {
    std::lock_guard lock(mutex_);
    events_.push_back(eventName);
  }
  Log::Info("Analytics design event: " + eventName);
}

std::vector<std::string> AnalyticsService::Events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

void AnalyticsService::Clear() {
  std::lock_guard lock(mutex_);
  events_.clear();
}

AnalyticsService& Analytics() { return Engine::Current().Service<AnalyticsService>(); }

}  // namespace engine
