#pragma once
// ITimeSource: something that can tell the current UTC time (an NTP server, our own time
// endpoint, a public time API). Sources are components on the objects the network time
// manager lists; it finds them through this interface and asks them one after the other.
#include <functional>

#include "engine/time/DateTime.h"

namespace Studio::Time {

class ITimeSource {
 public:
  virtual ~ITimeSource() = default;

  // Starts a request. Exactly one of the two actions runs later, on the main thread, unless
  // the request is cancelled first.
  virtual void RequestTime(std::function<void(engine::DateTime)> onSuccess, std::function<void()> onFailed) = 0;
  // Forgets the kept actions and stops the request under way, so that it reports nothing.
  virtual void CancelRequest() = 0;
};

}  // namespace Studio::Time
