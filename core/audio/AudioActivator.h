#pragma once
// AudioActivator: plays its sound when it starts (after an optional delay) and again whenever
// the sound permission changes while it is enabled; scene events can also play it at once.
#include "core/audio/AudioClipData.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class AudioActivator : public engine::Component {
 public:
  static constexpr float kMaxStartDelay = 60;

  bool enableOnStart = false;
  float startDelay = 0;  // seconds, 0 to 60
  AudioSoundData soundData;

  // Plays the sound now (for wiring to interface events).
  void ActivateSound();

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void OnSoundsPermissonChanged();
  void PlayIfEnabledOnStart();
  engine::Routine PlayAfterDelay();
};
