#pragma once
// AudioSource: plays a clip from the start or as a one-shot over what plays, stops, mutes.
// Playback time follows unscaled frame time, so `isPlaying` turns false when the clip ends.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioClipPtr clip;
  bool loop = false;
  float volume = 1;

  void Play();
  void PlayOneShot(const AudioClipPtr& oneShot);
  void Stop();
  bool isPlaying() const { return playing_; }
  bool mute() const { return muted_; }
  void SetMute(bool muted);
  float time() const { return elapsed_; }

  void Update() override;
  void OnDisable() override;

 private:
  bool playing_ = false;
  bool muted_ = false;
  float elapsed_ = 0;
};

}  // namespace engine
