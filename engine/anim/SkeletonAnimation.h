#pragma once
// SkeletonAnimation: the stand-in for an animated skeleton. It knows its named animations and
// their lengths, plays one track of queued animations (each once or looping) as time advances,
// and can be read back by the renderer and by tests: the animation playing, the queue, the
// number of times the skeleton returned to its setup pose.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class SkeletonAnimation : public Component {
 public:
  struct Entry {
    std::string name;
    bool loop = false;
  };

  // The skeleton's animations by name, with their lengths in seconds.
  void SetAnimationDuration(const std::string& name, float seconds) { durations_[name] = seconds; }
  // The length of `name`; 0 for an animation the skeleton does not have.
  float Duration(const std::string& name) const {
    auto it = durations_.find(name);
    return it == durations_.end() ? 0.0f : it->second;
  }

  // The skeleton's animations, by name in order.
  std::vector<std::string> AnimationNames() const {
    std::vector<std::string> names;
    for (const auto& [name, seconds] : durations_) names.push_back(name);
    return names;
  }

  // Queues `name` after what track 0 plays (at once when nothing plays).
  void AddAnimation(const std::string& name, bool loop) {
    queue_.push_back({name, loop});
    if (current_.name.empty()) Next();
  }
  void ClearTrack() {
    queue_.clear();
    current_ = {};
    time_ = 0;
  }
  void SetToSetupPose() { ++setupPoses_; }

  // Advances track 0 by `dt`: a finished animation gives way to the next queued one; a looping
  // one that nothing follows starts again.
  void Advance(float dt) {
    if (current_.name.empty()) return;
    time_ += dt;
    const float length = Duration(current_.name);
    while (!current_.name.empty() && time_ >= length) {
      if (!queue_.empty()) {
        time_ -= length;
        Next();
      } else if (current_.loop && length > 0) {
        time_ -= length;
      } else {
        if (!current_.loop) {
          last_ = current_.name;
          current_ = {};
        }
        break;
      }
    }
  }

  const std::string& CurrentAnimation() const { return current_.name; }
  // The animation that played last to its end (for tests of one-shot animations).
  const std::string& LastCompleted() const { return last_; }
  const std::deque<Entry>& Queue() const { return queue_; }
  int SetupPoseCount() const { return setupPoses_; }

  // The skin the skeleton is dressed in, by its name inside the skeleton; the picture stand-in
  // is told so it can show the skin's look.
  void SetSkin(const std::string& name) {
    skin_ = name;
    if (onSkinChanged) onSkinChanged(name);
  }
  const std::string& Skin() const { return skin_; }
  std::function<void(const std::string&)> onSkinChanged;

 private:
  void Next() {
    if (!current_.name.empty()) last_ = current_.name;
    current_ = queue_.front();
    queue_.pop_front();
    time_ = 0;
  }

  std::map<std::string, float> durations_;
  std::deque<Entry> queue_;
  Entry current_;
  float time_ = 0;
  std::string last_;
  int setupPoses_ = 0;
  std::string skin_;
};

}  // namespace engine
