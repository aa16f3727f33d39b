/*
 * Turns system clock readings into the engine's units: nanoseconds since 1970 divided by 100 plus
 * the epoch offset, and steady time as seconds.
 */
#include "engine/core/Clocks.h"

#include <chrono>

namespace engine {

std::int64_t SystemDeviceClock::UtcTicks() const {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  return kUnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
}

double SystemMonotonicClock::Seconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
