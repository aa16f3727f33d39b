#pragma once
// SequenceCore: a timeline of tweens and callbacks. Members are placed at fixed times when they
// are added and played by moving the sequence's playhead; a member starts (reads its start
// values) the first time the playhead reaches it. Going forward, members are moved in the
// order of their start times, going backward (yoyo loops) in the reverse order, so the member
// that comes later in time writes last. The sequence's ease (Linear unless set) bends the
// playhead over each loop.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine::tween {

class SequenceCore final : public TweenCore {
 public:
  SequenceCore() { ease = Ease::Linear; }

  void Append(std::shared_ptr<TweenCore> t);
  void Join(std::shared_ptr<TweenCore> t);
  void Insert(float at, std::shared_ptr<TweenCore> t);
  void AppendInterval(float seconds);
  void AppendCallback(std::function<void()> fn);
  void InsertCallback(float at, std::function<void()> fn);
  // A playing sequence has its members' starts and ends and its callbacks all along its
  // (eased) timeline: it counts as due every frame.
  double SecondsToNextEvent() const override;

 protected:
  void Render(float loopTime, int loopIndex) override;

 private:
  struct Member {
    double at = 0;
    std::shared_ptr<TweenCore> tween;
    std::function<void()> callback;
    bool fired = false;
  };
  bool Accepts(const TweenCore* t) const;
  void Place(double at, Member m);
  void MoveTo(double t);
  void Rewind();

  std::vector<Member> members_;  // by start time, then by order of adding
  double lastStart_ = 0;
  double playhead_ = 0;
  int lastLoop_ = 0;
};

}  // namespace engine::tween
