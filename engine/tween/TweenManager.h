#pragma once
// TweenManager: the engine service that plays every running tween, once a frame in the
// "Tweens" stage, in the order the tweens were made (so of two tweens on one value the later
// one writes last). Tweens that end or die leave it at the end of the stage.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {
class Object;
}

namespace engine::tween {

class TweenManager {
 public:
  // Hooks itself into the current engine; made on first use through Engine::Service.
  TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;
  static TweenManager& Current();

  void Add(std::shared_ptr<TweenCore> t);
  // One frame: scaled tweens move by `dt`, unscaled ones by `unscaledDt`.
  void Step(float dt, float unscaledDt);

  // Each returns how many running tweens it stopped.
  int Kill(const TweenId& id, bool complete = false);
  int Kill(const Object* target, bool complete = false);
  int KillAll(bool complete = false);

  // Running tweens (sequences count once, their members not).
  std::size_t ActiveCount() const;
  // Seconds until the nearest start, loop end or completion among the tweens on scaled game
  // time (`unscaled` false) or on real time; infinity when none is coming.
  double SecondsToNextEvent(bool unscaled) const;
  bool IsTweening(const TweenId& id) const;

 private:
  template <class P>
  int KillWhere(P pred, bool complete);
  void Sweep();

  std::vector<std::shared_ptr<TweenCore>> tweens_;
};

}  // namespace engine::tween
