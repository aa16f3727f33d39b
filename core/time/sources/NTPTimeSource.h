#pragma once
// NTPTimeSource: asks an NTP server (the setting "time.ntpHost", "host:port") for the time over
// UDP. The query runs on a background worker; the request looks at it once a frame, on the main
// thread, and gives up after 1 s of real time; a later answer is dropped.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "core/time/sources/TimeSourceInterface.h"
#include "engine/core/Component.h"
#include "engine/net/CancelToken.h"

namespace Studio::Time {

class NTPTimeSource : public engine::Component, public ITimeSource {
 public:
  static constexpr const char* kDefaultHost = "pool.ntp.org:123";
  static constexpr double kWaitSeconds = 1.0;
  static constexpr int kReceiveTimeoutMs = 3000;

  void RequestTime(std::function<void(DateTime)> onSuccess, std::function<void()> onFailed) override;
  void CancelRequest() override;

  // One SNTP exchange with `hostPort` (port 123 when none is given). Throws engine::NetError
  // when the lookup, the socket or the wait fails, or the answer is not a sound server reply to
  // this very request. Blocks for up to 3 s; meant for a worker thread.
  static DateTime GetNetworkTime(const std::string& hostPort, engine::CancelToken token = {});

  // Checks a server's reply to a request that sent `sentTransmit` and reads its transmit time.
  static DateTime ReadReply(std::span<const std::uint8_t> reply, std::uint64_t sentTransmit);
  // The moment of an NTP timestamp; seconds below 2^31 belong to the era that began in 2036.
  static DateTime TimestampToDateTime(std::uint32_t seconds, std::uint32_t fraction);
  static std::uint32_t SwapEndianness(std::uint32_t x);

 private:
  engine::Routine RequestRoutine();

  std::function<void(DateTime)> _onSuccess;
  std::function<void()> _onFailed;
};

}  // namespace Studio::Time
