#pragma once
// Tween and Sequence: handles to a running tween, with chainable options.
//
//   co_await tween::DOFade(group, 1, 0.5f).SetEase("OutQuad").SetDelay(0.1f);
//
// Options are read when the tween starts (after its delay), so chain them where the tween is
// made; a tween added to a sequence takes its options with it. A handle outlives its tween
// harmlessly: once the tween is over the calls do nothing. Awaiting a tween from a routine
// resumes the routine after the tween completed or was killed.
#include <memory>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenCore.h"

namespace engine::tween {

template <class Self>
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

  Self& SetEase(Ease e) { return Set([&](TweenCore& c) { c.ease = e; }); }
  // A name as the content spells it; unknown names play linear.
  Self& SetEase(std::string_view name) { return SetEase(EaseFromName(name)); }
  // `overshoot` of the Back eases, the amplitude of Elastic.
  Self& SetEase(Ease e, float overshoot) {
    return Set([&](TweenCore& c) {
      c.ease = e;
      c.overshoot = overshoot;
    });
  }
  Self& SetEase(Ease e, float amplitude, float period) {
    return Set([&](TweenCore& c) {
      c.ease = e;
      c.overshoot = amplitude;
      c.period = period;
    });
  }
  Self& SetDelay(float seconds) { return Set([&](TweenCore& c) { c.delay = seconds > 0 ? seconds : 0; }); }
  // -1 loops for ever.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    return Set([&](TweenCore& c) {
      c.loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
      c.loopType = type;
    });
  }
  // The duration given at creation is read as units per second.
  Self& SetSpeedBased(bool on = true) { return Set([&](TweenCore& c) { c.speedBased = on; }); }
  // The end value is read as a change from the start value.
  Self& SetRelative(bool on = true) { return Set([&](TweenCore& c) { c.relative = on; }); }
  // With `unscaled` the tween ignores the time scale.
  Self& SetUpdate(bool unscaled) { return Set([&](TweenCore& c) { c.unscaled = unscaled; }); }
  Self& SetId(TweenId id) { return Set([&](TweenCore& c) { c.id = std::move(id); }); }
  // Ties the tween to a component: it dies with it and is found by Kill(target).
  Self& SetTarget(Component* target) {
    return Set([&](TweenCore& c) {
      c.target = target;
      c.hasTarget = target != nullptr;
    });
  }
  Self& OnStart(std::function<void()> fn) { return Set([&](TweenCore& c) { c.onStart = std::move(fn); }); }
  Self& OnUpdate(std::function<void()> fn) { return Set([&](TweenCore& c) { c.onUpdate = std::move(fn); }); }
  // After every loop, the last one included.
  Self& OnStepComplete(std::function<void()> fn) {
    return Set([&](TweenCore& c) { c.onStepComplete = std::move(fn); });
  }
  Self& OnComplete(std::function<void()> fn) {
    return Set([&](TweenCore& c) { c.onComplete = std::move(fn); });
  }
  // When the tween ends for any reason but the loss of its target, after OnComplete.
  Self& OnKill(std::function<void()> fn) { return Set([&](TweenCore& c) { c.onKill = std::move(fn); }); }

  // Stops the tween; with `complete` it first jumps to the end and runs OnComplete.
  void Kill(bool complete = false) {
    if (core_) core_->Kill(complete);
  }
  bool IsActive() const { return core_ && !core_->isDone(); }
  bool IsComplete() const { return core_ && core_->complete(); }
  float Duration(bool includeLoops = true) const {
    if (!core_) return 0;
    return includeLoops ? static_cast<float>(core_->fullDuration()) : core_->duration();
  }
  float Elapsed() const { return core_ ? static_cast<float>(core_->elapsed()) : 0; }

  std::shared_ptr<AsyncOperation> AsAsyncOperation() const { return core_; }
  AsyncAwaiter operator co_await() const { return AsyncAwaiter{core_}; }
  explicit operator bool() const { return static_cast<bool>(core_); }
  const std::shared_ptr<TweenCore>& core() const { return core_; }

 protected:
  template <class F>
  Self& Set(F&& f) {
    if (core_) f(*core_);
    return static_cast<Self&>(*this);
  }
  std::shared_ptr<TweenCore> core_;
};

class Tween : public TweenHandle<Tween> {
 public:
  using TweenHandle::TweenHandle;
};

class Sequence : public TweenHandle<Sequence> {
 public:
  using TweenHandle::TweenHandle;

  // At the end of everything so far.
  Sequence& Append(const Tween& t) { return Add([&](SequenceCore& s) { s.Append(t.core()); }); }
  Sequence& Append(const Sequence& t) { return Add([&](SequenceCore& s) { s.Append(t.core()); }); }
  // At the start of the last tween appended or inserted.
  Sequence& Join(const Tween& t) { return Add([&](SequenceCore& s) { s.Join(t.core()); }); }
  Sequence& Join(const Sequence& t) { return Add([&](SequenceCore& s) { s.Join(t.core()); }); }
  Sequence& Insert(float at, const Tween& t) { return Add([&](SequenceCore& s) { s.Insert(at, t.core()); }); }
  Sequence& Insert(float at, const Sequence& t) {
    return Add([&](SequenceCore& s) { s.Insert(at, t.core()); });
  }
  Sequence& AppendInterval(float seconds) {
    return Add([&](SequenceCore& s) { s.AppendInterval(seconds); });
  }
  Sequence& AppendCallback(std::function<void()> fn) {
    return Add([&](SequenceCore& s) { s.AppendCallback(std::move(fn)); });
  }
  Sequence& InsertCallback(float at, std::function<void()> fn) {
    return Add([&](SequenceCore& s) { s.InsertCallback(at, std::move(fn)); });
  }

 private:
  template <class F>
  Sequence& Add(F&& f) {
    // Members join before the sequence has started; later additions would break its timeline.
    if (auto* s = dynamic_cast<SequenceCore*>(core_.get()); s && !s->started()) f(*s);
    return *this;
  }
};

}  // namespace engine::tween
