#pragma once
// ParticleSystem: an effect that plays, stops and clears. Headless it draws nothing; the state
// is what the desktop renderer and the tests look at.
#include "engine/core/Component.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  void Play() {
    playing_ = true;
    ++playCount_;
  }
  void Stop() { playing_ = false; }
  // Removes the particles already emitted; playing goes on.
  void Clear() { ++clearCount_; }
  bool isPlaying() const { return playing_; }
  int playCount() const { return playCount_; }
  int clearCount() const { return clearCount_; }

 private:
  bool playing_ = false;
  int playCount_ = 0;
  int clearCount_ = 0;
};

}  // namespace engine
