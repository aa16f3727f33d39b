#pragma once
// Animator: the parameter store of an object's animation state machine. Game code sets named
// bool, int, float and trigger parameters; the drawing side (and tests) read them back. States
// are named and switched by Play; a trigger stays set until the state machine consumes it.
#include <map>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
 public:
  void SetBool(const std::string& name, bool value) { bools_[name] = value; }
  bool GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
  }
  void SetInteger(const std::string& name, int value) { ints_[name] = value; }
  int GetInteger(const std::string& name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
  }
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  float GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
  }
  void SetTrigger(const std::string& name) { ++triggers_[name]; }
  void ResetTrigger(const std::string& name) { triggers_.erase(name); }
  bool IsTriggerSet(const std::string& name) const { return triggers_.count(name) != 0; }
  // How often the trigger was set since the last reset; lets a test see a repeated set.
  int TriggerCount(const std::string& name) const {
    auto it = triggers_.find(name);
    return it == triggers_.end() ? 0 : it->second;
  }

  // Starts the named state from its beginning.
  void Play(const std::string& state) {
    state_ = state;
    ++playCount_;
  }
  const std::string& currentState() const { return state_; }
  int playCount() const { return playCount_; }

 private:
  std::map<std::string, bool> bools_;
  std::map<std::string, int> ints_;
  std::map<std::string, float> floats_;
  std::map<std::string, int> triggers_;
  std::string state_;
  int playCount_ = 0;
};

}  // namespace engine
