#pragma once
// ParticleSystem: a particle effect stand-in. Nothing is simulated or drawn yet; it keeps the
// state game code and tests read (whether it plays, how often it was started).
#include "engine/core/Component.h"

namespace engine {

class ParticleSystem : public Component {
 public:
  // Starts emitting (again); a playing effect keeps playing.
  void Play() {
    playing_ = true;
    ++playCount_;
  }
  // Stops emitting; particles already out would fade on their own.
  void Stop() { playing_ = false; }
  // Removes the particles already out; emission goes on as it was.
  void Clear() {}
  bool isPlaying() const { return playing_; }
  int playCount() const { return playCount_; }

 private:
  bool playing_ = false;
  int playCount_ = 0;
};

}  // namespace engine
