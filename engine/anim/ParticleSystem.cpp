/*
 * Only the start time of a burst is kept; its age is worked out when asked.
 */
#include "engine/anim/ParticleSystem.h"

#include <cmath>

#include "engine/core/Time.h"

namespace engine {

void ParticleSystem::Play() {
  playing_ = true;
  ++playCount_;
  playedAt_ = Time::unscaledTime();
}

void ParticleSystem::Clear() { playedAt_ = -1; }

float ParticleSystem::BurstAge() const {
  if (playedAt_ < 0 || look_.count <= 0 || look_.lifetime <= 0) return -1;
  const float age = static_cast<float>(Time::unscaledTime() - playedAt_);
  if (age < 0) return -1;
  // At age 1.5 with a lifetime of 0.7, two bursts are over and the third is 0.1 old.
  if (look_.loop && playing_) return std::fmod(age, look_.lifetime);
  return age < look_.lifetime ? age : -1;
}

}  // namespace engine
