#pragma once
// What the game benchmarks share: an engine on fake clocks that advance with each frame, a fresh
// save folder that is removed afterwards, and a time source that answers at once.
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "core/time/ITimeSource.h"
#include "engine/core/Engine.h"

namespace bench {

constexpr float kFrame = 1.0f / 120.0f;
constexpr std::int64_t kStartTicks = 639159120000000000LL;  // 2026-06-01 12:00:00 UTC

// Answers every request at once with the device's time.
class InstantTimeSource : public engine::Component, public Studio::Time::ITimeSource {
 public:
  void RequestTime(std::function<void(engine::DateTime)> onSuccess, std::function<void()>) override {
    onSuccess(engine::DateTime::UtcNow());
  }
  void CancelRequest() override {}
};

struct BenchEngine {
  engine::Engine eng;
  std::shared_ptr<engine::FakeDeviceClock> device = std::make_shared<engine::FakeDeviceClock>(kStartTicks);
  std::shared_ptr<engine::FakeMonotonicClock> mono = std::make_shared<engine::FakeMonotonicClock>();
  std::filesystem::path dir;

  BenchEngine() {
    eng.log.SetMinLevel(engine::LogLevel::Error);
    eng.SetDeviceClock(device);
    eng.SetMonotonicClock(mono);
    std::random_device rd;
    dir = std::filesystem::temp_directory_path() / ("lanternfield-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    eng.app.persistentDataPath = dir.string();
  }
  ~BenchEngine() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  BenchEngine(const BenchEngine&) = delete;
  BenchEngine& operator=(const BenchEngine&) = delete;

  void Step() {
    mono->Advance(kFrame);
    device->AdvanceSeconds(kFrame);
    eng.Tick(kFrame);
  }
};

}  // namespace bench
