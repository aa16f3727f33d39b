/*
 * Stands in for a network clock: it records the callbacks of each request and answers at once or
 * when a test says so, with a set time or the current UTC time. The build functions wire it to a
 * network time manager and the game's clock.
 */
#include "tests/support/FakeTimeSource.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/support/TestEngine.h"

namespace testsupport {

engine::DateTime FakeTimeSource::Answer() const { return answer ? *answer : engine::DateTime::UtcNow(); }

void FakeTimeSource::RequestTime(std::function<void(engine::DateTime)> onSuccess, std::function<void()> onFailed) {
  ++requests;
  // Copies outlive an answer or a cancel, so a test can deliver a reply that comes too late.
  pastSuccess_.push_back(onSuccess);
  pastFailed_.push_back(onFailed);
  onSuccess_ = std::move(onSuccess);
  onFailed_ = std::move(onFailed);
  if (mode == Mode::Succeed) Succeed();
  else if (mode == Mode::Fail) Fail();
}

void FakeTimeSource::CancelRequest() {
  ++cancels;
  onSuccess_ = nullptr;
  onFailed_ = nullptr;
}

void FakeTimeSource::Succeed(std::optional<engine::DateTime> time) {
  // Both callbacks are cleared before the call, so a new request made inside it keeps its own.
  auto action = std::move(onSuccess_);
  onSuccess_ = nullptr;
  onFailed_ = nullptr;
  if (action) action(time ? *time : Answer());
}

void FakeTimeSource::Fail() {
  auto action = std::move(onFailed_);
  onSuccess_ = nullptr;
  onFailed_ = nullptr;
  if (action) action();
}

// A negative request means the latest. With none made, the index wraps to a huge value and the
// bounds check ignores it.
void FakeTimeSource::SucceedLate(engine::DateTime time, int request) {
  std::size_t i = request < 0 ? pastSuccess_.size() - 1 : static_cast<std::size_t>(request);
  if (i < pastSuccess_.size()) pastSuccess_[i](time);
}

void FakeTimeSource::FailLate(int request) {
  std::size_t i = request < 0 ? pastFailed_.size() - 1 : static_cast<std::size_t>(request);
  if (i < pastFailed_.size()) pastFailed_[i]();
}

TimeRig BuildTimeRig(TestEngine& engine, FakeTimeSource::Mode mode) {
  TimeRig rig;
  engine->BuildScope([&] {
    auto* sourceObject = engine::GameObject::Create("TimeSource");
    auto* source = sourceObject->AddComponent<FakeTimeSource>();
    source->mode = mode;
    auto* timeObject = engine::GameObject::Create("TimeManager");
    auto* network = timeObject->AddComponent<Studio::Time::NetworkTimeManager>();
    network->TimeSources.push_back(sourceObject);
    auto* clock = timeObject->AddComponent<TimeManager>();
    clock->_networkTimeManager = network;
    rig = TimeRig{clock, network, source};
  });
  return rig;
}

TimeRig MakeTimeValid(TestEngine& engine) {
  TimeRig rig = BuildTimeRig(engine);
  engine.Step();
  return rig;
}

}  // namespace testsupport
