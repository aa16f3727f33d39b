#pragma once
// ParticleSystem: a particle effect. It keeps the state game code and tests read (whether it
// plays, how often it was started) and, for the drawing side, a look: a burst of sparks that
// fly out from the middle of its rectangle and fade, once per Play or on a loop while playing.
// Nothing is simulated per frame: where a spark is follows from the time since the last Play.
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct ParticleLook {
  SpritePtr sprite;      // one spark; a flat square when none
  SpritePtr glow;        // a soft flash under the sparks; none for no flash
  Color color = Color::White();
  int count = 0;         // sparks per burst; 0 draws nothing
  float lifetime = 0.7f;  // seconds a spark lives
  float reach = 3.0f;    // how far a spark flies, in sizes of the effect's rectangle
  float size = 0.46f;    // a spark's size, a share of the rectangle
  bool loop = false;     // bursts again every lifetime while playing
};

class ParticleSystem : public Component {
 public:
  // Starts emitting (again); a playing effect keeps playing.
  void Play();
  // Stops emitting; particles already out would fade on their own.
  void Stop() { playing_ = false; }
  // Removes the particles already out; emission goes on as it was.
  void Clear();
  bool isPlaying() const { return playing_; }
  int playCount() const { return playCount_; }

  const ParticleLook& look() const { return look_; }
  void SetLook(ParticleLook look) { look_ = std::move(look); }
  // Seconds (unscaled) since the burst now showing began; negative when none shows.
  float BurstAge() const;

 private:
  bool playing_ = false;
  int playCount_ = 0;
  double playedAt_ = -1;
  ParticleLook look_;
};

}  // namespace engine
