/*
 * Keeps tweens and callbacks sorted by start time and plays them by moving one playhead. The
 * methods that add a tween or a callback end in Place, which sorts the member in and stretches the
 * total length. While playing, the inherited Goto calls Render, Render turns loop time into an
 * eased playhead position, and MoveTo brings the members there through their own Goto. Rewind
 * resets them between loops that do not yoyo.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

namespace engine::tween {

void SequenceCore::Place(double at, Member m) {
  if (at < 0) at = 0;
  m.at = at;
  if (m.tween) {
    m.tween->MarkInSequence();
    if (m.tween->loops < 0) m.tween->loops = 1;  // an endless member would never let go
    // A member at 0.5 with a delay of 0.1 and two loops of 0.4 ends at 1.4; a sequence already 2
    // long stays 2.
    duration_ = static_cast<float>(std::max<double>(duration_, at + m.tween->lengthInSequence()));
  } else {
    duration_ = static_cast<float>(std::max<double>(duration_, at));
  }
  lastStart_ = at;
  // upper_bound lands behind members with an equal start time, so these keep the order they were
  // added in.
  auto pos = std::upper_bound(members_.begin(), members_.end(), at,
                              [](double a, const Member& x) { return a < x.at; });
  members_.insert(pos, std::move(m));
}

bool SequenceCore::Accepts(const TweenCore* t) const {
  // A tween that already plays on its own or in another sequence keeps its own timeline.
  return t && t != this && !t->started() && !t->inSequence() && !t->isDone();
}

void SequenceCore::Append(std::shared_ptr<TweenCore> t) {
  if (Accepts(t.get())) Place(duration_, Member{0, std::move(t), {}, false});
}

void SequenceCore::Join(std::shared_ptr<TweenCore> t) {
  if (Accepts(t.get())) Place(lastStart_, Member{0, std::move(t), {}, false});
}

void SequenceCore::Insert(float at, std::shared_ptr<TweenCore> t) {
  if (Accepts(t.get())) Place(at, Member{0, std::move(t), {}, false});
}

void SequenceCore::AppendInterval(float seconds) {
  if (seconds > 0) duration_ += seconds;
}

void SequenceCore::AppendCallback(std::function<void()> fn) { InsertCallback(duration_, std::move(fn)); }

void SequenceCore::InsertCallback(float at, std::function<void()> fn) {
  double keepLast = lastStart_;
  Place(at, Member{0, nullptr, std::move(fn), false});
  lastStart_ = keepLast;  // a callback is no anchor for Join
}

double SequenceCore::SecondsToNextEvent() const {
  const double own = TweenCore::SecondsToNextEvent();
  return started() && !isDone() ? 0.0 : own;
}

void SequenceCore::Render(float loopTime, int loopIndex) {
  if (loopIndex != lastLoop_) {
    if (loopType != LoopType::Yoyo) Rewind();
    lastLoop_ = loopIndex;
  }
  float f = duration_ > 0 ? loopTime / duration_ : 1;
  // In loop 1 of a 2 second yoyo, loopTime 0.5 gives f 0.25, played as 0.75: with a linear ease
  // the playhead goes to 1.5.
  bool backwards = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
  float e = EvaluateEase(ease, backwards ? 1 - f : f, overshoot, period);
  MoveTo(static_cast<double>(e) * duration_);
}

void SequenceCore::MoveTo(double t) {
  if (t >= playhead_) {
    for (Member& m : members_) {
      if (killed()) return;
      if (m.callback) {
        if (!m.fired && t >= m.at) {
          m.fired = true;
          Fire(m.callback, "callback (sequence)");
        }
        continue;
      }
      TweenCore& tw = *m.tween;
      // Goto does not count the delay, so it is taken off here; below 0 the member has yet to
      // start.
      double local = t - m.at - tw.delay;
      if (tw.killed() || local < 0) continue;
      if (tw.complete() && local >= tw.fullDuration()) continue;
      tw.Goto(local);
    }
  } else {
    for (auto it = members_.rbegin(); it != members_.rend(); ++it) {
      if (killed()) return;
      Member& m = *it;
      if (m.callback) {
        if (m.fired && t < m.at) {
          m.fired = false;
          Fire(m.callback, "callback (sequence)");
        }
        continue;
      }
      TweenCore& tw = *m.tween;
      if (tw.killed() || !tw.started()) continue;
      // Clamped to 0, so that a playhead that has jumped back past a member's start still puts it
      // at its start value.
      double local = std::max(0.0, t - m.at - tw.delay);
      if (local < tw.elapsed()) tw.Goto(local);
    }
  }
  playhead_ = t;
}

void SequenceCore::Rewind() {
  // Back to the start values, later members first so the earliest writes last.
  for (auto it = members_.rbegin(); it != members_.rend(); ++it) {
    if (it->callback) {
      it->fired = false;
      continue;
    }
    TweenCore& tw = *it->tween;
    if (tw.killed() || !tw.started()) continue;
    tw.Goto(0);
    // Goto(0) leaves a zero-length member complete; this clears the flag so it plays again in the
    // next loop.
    tw.ResetForReplay();
  }
  playhead_ = 0;
}

}  // namespace engine::tween
