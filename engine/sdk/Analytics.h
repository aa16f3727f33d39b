#pragma once
// Stand-in for the analytics service: it records every design event and writes it to the log.
// Thread-safe, since real services are called from callbacks of other threads too.
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AnalyticsService {
 public:
  void Initialize() { initialized_ = true; }
  bool initialized() const { return initialized_; }
  void SendDesignEvent(const std::string& eventName);
  std::vector<std::string> Events() const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> events_;
  bool initialized_ = false;
};

AnalyticsService& Analytics();

}  // namespace engine
