/*
 * Advances one timeline from delay to end. Step, for tweens that run on their own, uses up the
 * delay and hands the new position to Goto, which starts the tween if needed, renders the loops
 * passed on the way and fires the callbacks. Completing in Step also sets killed_, while a Goto
 * from a sequence leaves the tween complete but not killed, so that it can be played backwards or
 * again. Callbacks may kill the tween, which is why killed_ is tested again after them.
 */
#include "engine/tween/TweenCore.h"

#include <cmath>
#include <exception>
#include <limits>

#include "engine/core/Engine.h"

namespace engine::tween {

float TweenCore::progress() const {
  if (complete_) return 1;
  double full = fullDuration();
  if (!std::isfinite(full) || full <= 0) return 0;
  return static_cast<float>(position_ / full);
}

// A zero length wins over endless loops, so such a tween completes at once instead of reporting
// infinity.
double TweenCore::fullDuration() const {
  if (duration_ <= 0) return 0;
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(duration_) * (loops == 0 ? 1 : loops);
}

double TweenCore::lengthInSequence() const {
  return delay + static_cast<double>(duration_) * (loops <= 0 ? 1 : loops);
}

double TweenCore::SecondsToNextEvent() const {
  if (killed_ || complete_ || TargetLost()) return std::numeric_limits<double>::infinity();
  if (delayElapsed_ < delay) return static_cast<double>(delay - delayElapsed_);
  if (!started_ || duration_ <= 0) return 0;
  // At position 0.7 with three loops of 0.5, the next loop end is (1 + 1) * 0.5 = 1.0, so 0.3 is
  // returned.
  const double nextLoop = (std::floor(position_ / duration_) + 1) * duration_;
  return std::max(0.0, std::min(nextLoop, fullDuration()) - position_);
}

int TweenCore::LoopOf(double t) const {
  if (duration_ <= 0) return 0;
  int last = loops <= 0 ? std::numeric_limits<int>::max() : loops - 1;
  double l = std::floor(t / duration_);
  // The very end belongs to the last loop: 1.5 with three loops of 0.5 gives 3, cut to index 2.
  return l >= last ? last : static_cast<int>(l);
}

void TweenCore::Fire(const std::function<void()>& fn, const char* what) {
  if (!fn) return;
  auto copy = fn;  // the callback may replace itself
  Engine& e = Engine::Current();
  if (Component* c = target.get()) {
    e.Guard(c, what, copy);
    return;
  }
  try {
    copy();
  } catch (const std::exception& ex) {
    std::string who = id.empty() ? std::string() : " '" + id.ToString() + "'";
    e.log.Write(LogLevel::Error, std::string("Exception in ") + what + " of the tween" + who +
                                     ": " + ex.what());
  } catch (...) {
    e.log.Write(LogLevel::Error, std::string("Unknown exception in ") + what + " of a tween");
  }
}

void TweenCore::Begin() {
  started_ = true;
  Startup();
  Fire(onStart, "OnStart (tween)");
}

void TweenCore::Goto(double t) {
  if (killed_) return;
  if (TargetLost()) return Die();
  if (!started_) {
    Begin();
    if (killed_) return;
  }
  // Read after Begin, because Startup may change duration_.
  double full = fullDuration();
  if (t < 0) t = 0;
  if (t > full) t = full;
  int oldLoop = LoopOf(position_), newLoop = LoopOf(t);
  if (t < full) complete_ = false;  // a sequence may play a member backwards
  if (t > position_) {
    for (int l = oldLoop; l < newLoop; ++l) {
      // Each loop left behind is drawn at its full length, so a step from loop 0 into loop 2 still
      // shows the ends of loops 0 and 1 and reports both.
      Render(duration_, l);
      if (killed_) return;
      Fire(onStepComplete, "OnStepComplete (tween)");
      if (killed_) return;
    }
  }
  bool wasComplete = complete_;
  position_ = t;
  if (t >= full) {
    if (wasComplete) return;
    int last = loops <= 0 ? 0 : loops - 1;
    if (!std::isfinite(full)) last = newLoop;
    Render(duration_, last);
    if (killed_) return;
    Fire(onUpdate, "OnUpdate (tween)");
    if (killed_) return;
    Fire(onStepComplete, "OnStepComplete (tween)");
    if (killed_) return;
    complete_ = true;
    Fire(onComplete, "OnComplete (tween)");
    return;
  }
  Render(static_cast<float>(t - static_cast<double>(newLoop) * duration_), newLoop);
  if (killed_) return;
  Fire(onUpdate, "OnUpdate (tween)");
}

void TweenCore::Step(float dt) {
  if (killed_ || complete_) return;
  if (TargetLost()) return Die();
  if (delayElapsed_ < delay) {
    delayElapsed_ += dt;
    if (delayElapsed_ < delay) return;
    // Time beyond the delay is kept: with a delay of 0.1, 0.08 waited and a dt of 0.05, the
    // timeline moves by 0.03.
    dt = delayElapsed_ - delay;
    delayElapsed_ = delay;
  }
  Goto(position_ + dt);
  // OnComplete may have called Kill, which has then run OnKill already.
  if (complete_ && !killed_) {
    killed_ = true;
    Fire(onKill, "OnKill (tween)");
  }
}

void TweenCore::Kill(bool complete) {
  if (killed_) return;
  if (TargetLost()) return Die();
  if (complete && !complete_) {
    if (!std::isfinite(fullDuration())) {
      // An endless tween ends where its current loop would.
      if (!started_) Begin();
      if (killed_) return;
      Render(duration_, LoopOf(position_));
      complete_ = true;
      Fire(onComplete, "OnComplete (tween)");
    } else {
      Goto(fullDuration());
    }
    if (killed_) return;
  }
  killed_ = true;
  Fire(onKill, "OnKill (tween)");
}

void TweenCore::ResetForReplay() {
  position_ = 0;
  complete_ = false;
}

}  // namespace engine::tween
