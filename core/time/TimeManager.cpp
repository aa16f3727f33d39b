/*
 * Picks between network time and the device's UTC clock anew at each read, so two reads in a row
 * may come from different clocks. Work that needs network time is held in a routine that waits on
 * the same validity test. Awake publishes the instance that the static ElapsedTime reads; until
 * then that method uses the device clock.
 */
#include "core/time/TimeManager.h"

#include "core/time/StoredTime.h"
#include "engine/core/Engine.h"

bool TimeManager::IsValid() const {
  // The network manager's own flag outlasts a lost connection until its time goes stale, so
  // reachability is tested as well.
  return _networkTimeManager && _networkTimeManager->IsValid() &&
         engine::Application::State().internetReachability != engine::NetworkReachability::NotReachable;
}

engine::DateTime TimeManager::GetActualTime() const {
  if (IsValid()) return _networkTimeManager->CurrentTime();
  return engine::DateTime::UtcNow();
}

void TimeManager::DoWithValidTime(std::function<void()> action) {
  if (!action) return;
  if (IsValid()) {
    action();
    return;
  }
  StartRoutine(RunWhenValid(std::move(action)));
}

// The action is taken by value, so the suspended routine owns it after DoWithValidTime has
// returned.
engine::Routine TimeManager::RunWhenValid(std::function<void()> action) {
  co_await engine::WaitUntil([this] { return IsValid(); });
  action();
}

engine::Routine TimeManager::WaitForValidTime() {
  // The awaiting routine may outlive this component; a destroyed clock is never valid.
  engine::Ref<TimeManager> self(this);
  co_await engine::WaitUntil([self] { return self && self->IsValid(); });
}

void TimeManager::ForceSendTimeRequest() {
  if (_networkTimeManager) _networkTimeManager->UpdateUTCTime();
}

bool TimeManager::firstTimeRequested() const {
  return _networkTimeManager && _networkTimeManager->firstTimeRequested();
}

engine::TimeSpan TimeManager::ElapsedTime(engine::DateTime date) {
  engine::DateTime now = Instance ? Instance->GetActualTime() : engine::DateTime::UtcNow();
  return StoredTime::Elapsed(date, now);
}

void TimeManager::Awake() {
  Instance = this;
  engine::Object::DontDestroyOnLoad(gameObject());
}
