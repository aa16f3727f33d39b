#pragma once
// Tweener<T>: a tween of one value (float, Vec2, Vec3 or Color) read and written through a
// getter and a setter. The start value is read when the tween starts, after its delay, so a
// tween queued behind another continues from where that one left the value.
#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine::tween {

namespace values {
inline float Add(float a, float b) { return a + b; }
inline Vec2 Add(Vec2 a, Vec2 b) { return a + b; }
inline Vec3 Add(Vec3 a, Vec3 b) { return a + b; }
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline float Sub(float a, float b) { return a - b; }
inline Vec2 Sub(Vec2 a, Vec2 b) { return a - b; }
inline Vec3 Sub(Vec3 a, Vec3 b) { return a - b; }
inline Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline float Scale(float a, float s) { return a * s; }
inline Vec2 Scale(Vec2 a, float s) { return a * s; }
inline Vec3 Scale(Vec3 a, float s) { return a * s; }
inline Color Scale(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
inline float Length(float a) { return std::fabs(a); }
inline float Length(Vec2 a) { return a.Magnitude(); }
inline float Length(Vec3 a) { return a.Magnitude(); }
inline float Length(Color a) { return std::sqrt(a.r * a.r + a.g * a.g + a.b * a.b + a.a * a.a); }
}  // namespace values

template <class T>
class Tweener final : public TweenCore {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;
  // Turns (start, end) into the change to play; the rotation modes use it.
  using ChangeRule = std::function<T(T, T)>;

  Tweener(Getter getter, Setter setter, T end, float duration)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {
    duration_ = duration > 0 ? duration : 0;
  }
  void SetChangeRule(ChangeRule rule) { changeRule_ = std::move(rule); }
  T startValue() const { return start_; }
  T endValue() const { return values::Add(start_, change_); }

 protected:
  void Startup() override {
    Fire([this] { start_ = getter_(); }, "getter (tween)");
    if (relative)
      change_ = end_;
    else
      change_ = changeRule_ ? changeRule_(start_, end_) : values::Sub(end_, start_);
    if (speedBased) {
      float speed = duration_;
      duration_ = speed > 0 ? values::Length(change_) / speed : 0;
    }
  }

  void Render(float loopTime, int loopIndex) override {
    if (TargetLost()) return Die();
    float f = duration_ > 0 ? loopTime / duration_ : 1;
    bool backwards = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
    float e = EvaluateEase(ease, backwards ? 1 - f : f, overshoot, period);
    T base = start_;
    if (loopType == LoopType::Incremental)
      base = values::Add(start_, values::Scale(change_, static_cast<float>(loopIndex)));
    T value = values::Add(base, values::Scale(change_, e));
    Fire([this, value] { setter_(value); }, "setter (tween)");
  }

 private:
  Getter getter_;
  Setter setter_;
  ChangeRule changeRule_;
  T end_;
  T start_{};
  T change_{};
};

}  // namespace engine::tween
