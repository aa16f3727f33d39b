#pragma once
// A scriptable time source, and a one-call way to give a test valid network time:
//   testsupport::TimeRig rig = testsupport::MakeTimeValid(engine);
// builds a time object (TimeManager + NetworkTimeManager) and a source object, steps one frame
// and leaves TimeManager::Instance valid, with the engine's device clock as network time.
#include <functional>
#include <optional>
#include <vector>

#include "core/time/ITimeSource.h"
#include "core/time/NetworkTimeManager.h"
#include "core/time/TimeManager.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/DateTime.h"

namespace testsupport {

class TestEngine;

class FakeTimeSource : public engine::Component, public Studio::Time::ITimeSource {
 public:
  // Succeed and Fail answer inside RequestTime (as the NTP source does); Hold keeps the
  // request open until the test answers it.
  enum class Mode { Succeed, Fail, Hold };
  Mode mode = Mode::Succeed;
  // The time a success reports; none: the device's UTC time at that moment.
  std::optional<engine::DateTime> answer;

  int requests = 0;
  int cancels = 0;
  bool pending() const { return static_cast<bool>(onSuccess_); }

  // Answer the open request (nothing happens when there is none, e.g. after a cancel).
  void Succeed(std::optional<engine::DateTime> time = std::nullopt);
  void Fail();
  // Answer with the actions of request `request` (counting from 0; -1: the last) even though
  // it was cancelled or answered: a source that answers late.
  void SucceedLate(engine::DateTime time, int request = -1);
  void FailLate(int request = -1);

  void RequestTime(std::function<void(engine::DateTime)> onSuccess, std::function<void()> onFailed) override;
  void CancelRequest() override;

 private:
  engine::DateTime Answer() const;
  std::function<void(engine::DateTime)> onSuccess_;
  std::function<void()> onFailed_;
  std::vector<std::function<void(engine::DateTime)>> pastSuccess_;
  std::vector<std::function<void()>> pastFailed_;
};

struct TimeRig {
  engine::Ref<TimeManager> clock;
  engine::Ref<Studio::Time::NetworkTimeManager> network;
  engine::Ref<FakeTimeSource> source;
};

// Builds the time objects with one fake source in `mode`; does not step.
TimeRig BuildTimeRig(TestEngine& engine, FakeTimeSource::Mode mode = FakeTimeSource::Mode::Succeed);
// Builds them with a succeeding source and steps one frame: the clock is valid afterwards.
TimeRig MakeTimeValid(TestEngine& engine);

}  // namespace testsupport
