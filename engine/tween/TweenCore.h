#pragma once
// TweenCore: the timeline shared by single tweens and sequences. A tween waits out its delay,
// starts (captures its start values, runs OnStart), then moves through its loops; the time of a
// step that runs past the end of a loop carries on into the next one. Everything a tween does
// to the outside (setters, callbacks) runs guarded: an exception is logged and the frame goes
// on. A tween whose target has been destroyed dies silently: no more writes, no callbacks.
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenOptions.h"

namespace engine::tween {

class TweenCore : public AsyncOperation {
 public:
  ~TweenCore() override = default;

  // Options, set before the tween starts.
  Ease ease = Ease::OutQuad;
  float overshoot = kEaseOvershoot;
  float period = 0;
  float delay = 0;
  int loops = 1;  // -1 endless
  LoopType loopType = LoopType::Restart;
  bool speedBased = false;
  bool relative = false;
  bool unscaled = false;
  TweenId id;
  Ref<Component> target;
  bool hasTarget = false;
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

  bool isDone() const override { return killed_ || complete_; }
  float progress() const override;

  bool started() const { return started_; }
  bool complete() const { return complete_; }
  bool killed() const { return killed_; }
  bool inSequence() const { return inSequence_; }
  // The length of one loop (for a speed-based tween known once it has started).
  float duration() const { return duration_; }
  // All loops; endless tweens report infinity.
  double fullDuration() const;
  // Time played after the delay, all loops together.
  double elapsed() const { return position_; }
  // How long the tween takes inside a sequence: its delay and its loops (endless counts once).
  double lengthInSequence() const;
  // Seconds of its own time until it next does something besides moving its value: starts,
  // ends a loop or completes. 0 when its next step does; infinity once it is over.
  virtual double SecondsToNextEvent() const;

  // One frame of a tween that runs on its own: the delay, then the timeline.
  void Step(float dt);
  // Ends the tween; with `complete` it first jumps to its end and runs OnComplete.
  void Kill(bool complete);
  // Moves the timeline to `t` (after the delay, clamped to the full length) and writes the
  // value there; starts the tween first when needed. Sequences drive their members with it.
  void Goto(double t);
  // Back to the beginning for a replay, keeping the start values already captured.
  void ResetForReplay();
  void MarkInSequence() { inSequence_ = true; }
  bool TargetLost() const { return hasTarget && !target; }

 protected:
  // Captures the start values; may change the loop length (speed-based tweens).
  virtual void Startup() {}
  // Writes the state at `loopTime` (0..duration) of loop `loopIndex`.
  virtual void Render(float loopTime, int loopIndex) = 0;
  // Runs an outside callback under the engine's guard.
  void Fire(const std::function<void()>& fn, const char* what);
  void Die() { killed_ = true; }
  int LoopOf(double t) const;

  float duration_ = 0;

 private:
  void Begin();

  double position_ = 0;
  float delayElapsed_ = 0;
  bool started_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool inSequence_ = false;
};

}  // namespace engine::tween
