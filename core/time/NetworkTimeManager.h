#pragma once
// NetworkTimeManager: the game's trusted UTC time. It asks its time sources one after the other,
// keeps the last time received and offers it advanced by the time passed since, measured on the
// engine's monotonic clock so that a player changing the device clock cannot move it. The time
// goes stale after 2 x UpdateTimeDelay seconds without a new answer; it is asked for again after
// UpdateTimeDelay seconds.
//
// No single source moves the clock by more than a day from the trusted time (the last accepted
// answer plus the time passed since, or the device's clock before the first): such an answer is
// kept aside and the next source asked, and it is taken only when an answer of another source
// agrees with it within a minute. One broken or hostile source cannot send every timer of the
// game decades ahead.
#include <cstdint>
#include <vector>

#include "core/time/ITimeSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/DateTime.h"

namespace Studio::Time {

class NetworkTimeManager : public engine::Component {
 public:
  // Seconds after the last received time at which a new request is made.
  int UpdateTimeDelay = 120;
  // The objects that carry the time sources, in the order in which they are asked (wired by
  // the builder before Awake).
  std::vector<engine::Ref<engine::GameObject>> TimeSources;

  // A time has been received and has not gone stale.
  bool IsValid() const { return _isValid; }
  // At least one request cycle has been started.
  bool firstTimeRequested() const { return _firstTimeRequested; }

  // Starts a request cycle at the first source, unless a time arrived less than 10 s ago or
  // every source failed less than 10 s ago. A cycle under way is abandoned: its sources are
  // cancelled and their late answers ignored.
  void UpdateUTCTime();
  // The last received time plus the time passed since (UTC). Before any time arrived, the
  // device's UTC time.
  engine::DateTime CurrentTime() const;
  // The 1-second check: marks the time stale and asks again when due.
  void CheckTimeUpdate();
  // What the sources' answers lead to (through actions that drop answers of abandoned requests).
  void OnTimeRequested(engine::DateTime time);
  void OnTimeRequestFailed();
  // Ends the cycle under way and cancels every source's request.
  void CancelTimeUpdate();

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  struct Source {
    engine::Ref<engine::Component> component;
    ITimeSource* source;
  };
  // An answer far from the trusted time, waiting for another source to agree.
  struct Unconfirmed {
    int source;
    engine::DateTime time;
    double monotonic;  // when it arrived
  };
  // The answer of source `index`, believed when it is near the trusted time or another source
  // confirms it; otherwise kept aside and the cycle moves on to the next source.
  void OnAnswer(int index, engine::DateTime time);
  engine::DateTime TrustedTime() const;
  // Seconds since the last received time; infinite while none has arrived.
  double TimePassed() const;
  double Monotonic() const;
  void Ask(int index);

  bool _isValid = false;
  std::vector<Source> _timeSources;
  int _fails = 0;
  bool _isRequesing = false;
  engine::DateTime _receivedTime_UTC;
  // Monotonic-clock seconds at which _receivedTime_UTC arrived (-infinity: never).
  double _receivedTime_Monotonic;
  bool _firstTimeRequested = false;
  // Numbers request cycles so that answers of an abandoned cycle can be told apart.
  std::uint64_t _cycle = 0;
  // Monotonic-clock seconds at which a cycle last ended with every source failed.
  double _allFailedAt;
  std::vector<Unconfirmed> _unconfirmed;
};

}  // namespace Studio::Time
