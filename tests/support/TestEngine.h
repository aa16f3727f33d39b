#pragma once
// A fresh engine for one test: fake device and monotonic clocks that advance with the frames,
// a seeded random source, a temporary data folder and a log capture. The game's event hubs are
// static and outlive any engine, so they are emptied when a case's first engine starts and when
// its last one ends: no handler of one case (a lambda holding the case's locals) reaches the next.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"

namespace testsupport {

class TestEngine {
 public:
  static constexpr float kStep = 1.0f / 120.0f;
  // 2026-06-01 12:00:00 UTC
  static constexpr std::int64_t kStartTicks = 639159120000000000LL;

  TestEngine();
  ~TestEngine();

  engine::Engine& operator*() { return *engine_; }
  engine::Engine* operator->() { return engine_.get(); }
  engine::Engine& get() { return *engine_; }

  // One frame of kStep (or dt); the fake clocks move with it.
  void Step(float dt = kStep);
  void Steps(int n, float dt = kStep);
  // Frames until `seconds` of unscaled time passed.
  void RunFor(double seconds, float dt = kStep);
  // Frames until pred() holds; false when it did not within maxFrames.
  template <class P>
  bool StepUntil(P pred, int maxFrames = 10000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (pred()) return true;
      Step();
    }
    return pred();
  }

  engine::FakeDeviceClock& deviceClock() { return *device_; }
  engine::FakeMonotonicClock& monotonicClock() { return *mono_; }
  engine::LogCapture& log() { return *capture_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }

 private:
  static void ClearEventHubs();
  static inline int alive_ = 0;

  std::unique_ptr<engine::Engine> engine_;
  std::shared_ptr<engine::FakeDeviceClock> device_;
  std::shared_ptr<engine::FakeMonotonicClock> mono_;
  std::unique_ptr<engine::LogCapture> capture_;
  std::filesystem::path dataDir_;
};

}  // namespace testsupport
