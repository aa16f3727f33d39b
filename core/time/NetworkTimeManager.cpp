#include "core/time/NetworkTimeManager.h"

#include <limits>
#include <string>

#include "core/time/sources/TimeSourceInterface.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Studio::Time {

namespace {
constexpr double kNever = -std::numeric_limits<double>::infinity();
// No new cycle this soon after a received time or after every source failed.
constexpr double kMinSecondsBetweenCycles = 10.0;
// The furthest one source may move the clock alone, and how near another must come to confirm.
const engine::TimeSpan kLoneSourceReach = engine::TimeSpan::FromDays(1);
const engine::TimeSpan kAgreement = engine::TimeSpan::FromMinutes(1);
// An answer kept aside for confirmation is forgotten after this long.
constexpr double kUnconfirmedSeconds = 600.0;
}  // namespace

double NetworkTimeManager::Monotonic() const { return engine::Engine::Current().monotonicClock().Seconds(); }

double NetworkTimeManager::TimePassed() const { return Monotonic() - _receivedTime_Monotonic; }

void NetworkTimeManager::Awake() {
  _isValid = false;
  _receivedTime_Monotonic = kNever;
  _allFailedAt = kNever;
  _receivedTime_UTC = engine::DateTime::UtcNow();
  _timeSources.clear();
  for (const auto& object : TimeSources) {
    if (!object) continue;
    if (auto* source = object->GetComponent<ITimeSource>())
      _timeSources.push_back(Source{engine::Ref<engine::Component>(dynamic_cast<engine::Component*>(source)), source});
  }
  InvokeRepeating([this] { CheckTimeUpdate(); }, 1.0f, 1.0f);
  engine::Object::DontDestroyOnLoad(gameObject());
}

void NetworkTimeManager::Start() { UpdateUTCTime(); }

void NetworkTimeManager::OnApplicationPause(bool paused) {
  if (!paused && !_isRequesing) UpdateUTCTime();
}

void NetworkTimeManager::OnDestroy() { CancelTimeUpdate(); }

void NetworkTimeManager::UpdateUTCTime() {
  if (TimePassed() < kMinSecondsBetweenCycles) return;
  if (Monotonic() - _allFailedAt < kMinSecondsBetweenCycles) return;
  if (_timeSources.empty()) return;
  // A forced request while a cycle runs starts over; the old cycle must not answer into it.
  CancelTimeUpdate();
  ++_cycle;
  _fails = 0;
  _isRequesing = true;
  _firstTimeRequested = true;
  Ask(0);
  engine::Log::Info("Request time");
}

void NetworkTimeManager::Ask(int index) {
  const Source& s = _timeSources[static_cast<std::size_t>(index)];
  if (!s.component) {
    // A source whose object was destroyed counts as a failed one.
    OnTimeRequestFailed();
    return;
  }
  engine::Ref<NetworkTimeManager> self(this);
  const std::uint64_t cycle = _cycle;
  // An answer counts only while its cycle runs and its source is the one being asked.
  auto current = [self, cycle, index] {
    return self && self->_isRequesing && self->_cycle == cycle && self->_fails == index;
  };
  s.source->RequestTime(
      [self, current, index](engine::DateTime time) {
        if (!current()) return;
        // Whatever a source checks itself, no answer outside the accepted years sets the clock.
        if (!IsAcceptedNetworkTime(time)) {
          engine::Log::Warning("A time source answered " + time.ToString("o") +
                               ", which is not between 2020 and 2100; asking the next one");
          self->OnTimeRequestFailed();
          return;
        }
        self->OnAnswer(index, time);
      },
      [self, current] {
        if (current()) self->OnTimeRequestFailed();
      });
}

namespace {
// The clock is UTC; a source that hands back a local or unmarked time means UTC by it.
engine::DateTime AsUtc(engine::DateTime time) {
  return time.Kind() == engine::DateTimeKind::Local ? time.ToUniversalTime()
                                                    : engine::DateTime::SpecifyKind(time, engine::DateTimeKind::Utc);
}
}  // namespace

engine::DateTime NetworkTimeManager::TrustedTime() const {
  if (_receivedTime_Monotonic != kNever) return CurrentTime();
  return engine::DateTime::UtcNow();
}

void NetworkTimeManager::OnAnswer(int index, engine::DateTime time) {
  // A run faster than real time reads the answer on its own timeline, so that a refresh does
  // not send the clock back by the time the run gained.
  const engine::DateTime received =
      AsUtc(time).AddSeconds(engine::Engine::Current().monotonicClock().SecondsAheadOfRealTime());
  const engine::DateTime trusted = TrustedTime();
  const engine::TimeSpan jump = (received - trusted).Duration();
  if (jump <= kLoneSourceReach) {
    OnTimeRequested(received);
    return;
  }
  const double now = Monotonic();
  std::erase_if(_unconfirmed, [&](const Unconfirmed& u) { return now - u.monotonic > kUnconfirmedSeconds || u.source == index; });
  for (const Unconfirmed& u : _unconfirmed) {
    // The other answer as it would read now.
    if ((received - u.time.AddSeconds(now - u.monotonic)).Duration() > kAgreement) continue;
    engine::Log::Warning("Network time moved by " + jump.ToString("c") + " from " + trusted.ToString("o") + " to " +
                         received.ToString("o") + "; two time sources agree on it");
    _unconfirmed.clear();
    OnTimeRequested(received);
    return;
  }
  _unconfirmed.push_back({index, received, now});
  engine::Log::Warning("A time source answered " + received.ToString("o") + ", " + jump.ToString("c") +
                       " away from the trusted time " + trusted.ToString("o") +
                       "; the clock does not move that far on one source's word, so the next one is asked");
  OnTimeRequestFailed();
}

void NetworkTimeManager::OnTimeRequested(engine::DateTime time) {
  const engine::DateTime received = AsUtc(time);
  _receivedTime_UTC = received;
  _receivedTime_Monotonic = Monotonic();
  _isRequesing = false;
  _isValid = true;
  CancelTimeUpdate();
  engine::Log::Info("Requested time is: " + _receivedTime_UTC.ToString());
}

void NetworkTimeManager::OnTimeRequestFailed() {
  ++_fails;
  engine::Log::Info("Fail: " + std::to_string(_fails));
  if (_fails < static_cast<int>(_timeSources.size())) {
    Ask(_fails);
    return;
  }
  _isRequesing = false;
  _allFailedAt = Monotonic();
  engine::Log::Error("Could not receive any UTC Time");
}

void NetworkTimeManager::CancelTimeUpdate() {
  _isRequesing = false;
  for (const Source& s : _timeSources)
    if (s.component) s.source->CancelRequest();
}

engine::DateTime NetworkTimeManager::CurrentTime() const {
  if (_receivedTime_Monotonic == kNever) return engine::DateTime::UtcNow();
  return _receivedTime_UTC.AddSeconds(TimePassed());
}

void NetworkTimeManager::CheckTimeUpdate() {
  double passed = TimePassed();
  if (passed > 2.0 * UpdateTimeDelay) _isValid = false;
  if (passed > UpdateTimeDelay && !_isRequesing) UpdateUTCTime();
}

}  // namespace Studio::Time
