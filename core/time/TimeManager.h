#pragma once
// TimeManager: the game clock every date-dependent rule reads. It is network time while that is
// valid and the internet is reachable, otherwise the device's UTC time; work that must not run
// on the device clock waits with DoWithValidTime. Lives in the first scene and survives every
// scene change.
#include <functional>

#include "core/time/NetworkTimeManager.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

class TimeManager : public engine::Component {
 public:
  // Set when the component awakes.
  static inline engine::Ref<TimeManager> Instance;

  // Wired by the builder.
  engine::Ref<Studio::Time::NetworkTimeManager> _networkTimeManager;

  // Network time is valid and the platform reports the internet as reachable.
  bool IsValid() const;
  // Network time (UTC) while IsValid, else the device's UTC time.
  engine::DateTime GetActualTime() const;
  // Runs `action` at once while IsValid, else in the first frame in which IsValid holds (the
  // wait belongs to this component). An empty action is not run.
  void DoWithValidTime(std::function<void()> action);
  // Ends in the first frame in which IsValid holds; for callers to co_await.
  engine::Routine WaitForValidTime();
  // Asks the network time manager for a new time now (it still skips requests made within 10 s
  // of the last answer).
  void ForceSendTimeRequest();
  // The network time manager has started at least one request.
  bool firstTimeRequested() const;
  // GetActualTime of the instance minus `date` (the device's UTC time when there is none); a
  // date later than that counts as now, so the result is never negative.
  static engine::TimeSpan ElapsedTime(engine::DateTime date);

  void Awake() override;

 private:
  engine::Routine RunWhenValid(std::function<void()> action);
};
