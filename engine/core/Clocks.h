#pragma once
// The two clocks the engine reads: the device's calendar clock (UTC, in 100-ns ticks since
// 0001-01-01) and a monotonic clock for measuring elapsed time. Tests and headless runs put
// fakes in their place.
#include <cstdint>

namespace engine {

class DeviceClock {
 public:
  virtual ~DeviceClock() = default;
  virtual std::int64_t UtcTicks() const = 0;
};

class MonotonicClock {
 public:
  virtual ~MonotonicClock() = default;
  virtual double Seconds() const = 0;
  // How many seconds this clock has run ahead of real time: zero for the system's clock; a
  // headless run that steps frames faster than real time is ahead by the time it gained. What
  // the outside world says about time (a network time answer) is read on this clock's timeline
  // by adding it.
  virtual double SecondsAheadOfRealTime() const { return 0; }
};

class SystemDeviceClock final : public DeviceClock {
 public:
  std::int64_t UtcTicks() const override;
};

class SystemMonotonicClock final : public MonotonicClock {
 public:
  double Seconds() const override;
};

class FakeDeviceClock final : public DeviceClock {
 public:
  explicit FakeDeviceClock(std::int64_t ticks) : ticks_(ticks) {}
  std::int64_t UtcTicks() const override { return ticks_; }
  void Set(std::int64_t ticks) { ticks_ = ticks; }
  void AdvanceSeconds(double s) { ticks_ += static_cast<std::int64_t>(s * 1e7); }

 private:
  std::int64_t ticks_;
};

class FakeMonotonicClock final : public MonotonicClock {
 public:
  double Seconds() const override { return t_; }
  double SecondsAheadOfRealTime() const override { return ahead_; }
  void Advance(double s) { t_ += s; }
  void SetAheadOfRealTime(double s) { ahead_ = s; }

 private:
  double t_ = 0;
  double ahead_ = 0;
};

// Ticks between 0001-01-01 and 1970-01-01.
inline constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;
inline constexpr std::int64_t kTicksPerSecond = 10000000LL;

}  // namespace engine
