#pragma once
// The audio records wired in the scene: which clip and source each sound uses, the sources of
// each group, and a sound named by a component.
#include <vector>

#include "core/database/AudioType.h"
#include "core/save/records/SoundSaveData.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

// One playable sound: its clip, the source that plays it and the sources silenced first.
struct AudioClipData {
  AudioType type = AudioType::Wszytkie_przyciski;
  SoundType soundType = SoundType::Sounds;
  // False: asking for the sound while its clip still plays on its source lets it play on.
  bool resetOnRepeatedPlay = true;
  engine::AudioClipPtr clip;
  engine::Ref<engine::AudioSource> audioSource;
  std::vector<engine::Ref<engine::AudioSource>> sourcesToStop;

  // Editor aids: the clip once over what the source plays, and stopping the source.
  void PlaySound() const;
  void StopSound() const;
  // Red when the source (or clip) is missing, else green.
  engine::Color GetAudioSourceColor() const;
  engine::Color GetAudioClipColor() const;
};

// The sources of one group; muting the group mutes these.
struct AudioSourceDatas {
  SoundType Type = SoundType::Sounds;
  std::vector<engine::Ref<engine::AudioSource>> AudioSoruces;
};

// A sound a component plays through the controller; `active` false keeps it quiet.
struct AudioSoundData {
  bool active = true;
  AudioType type = AudioType::Wszytkie_przyciski;

  void ActivateSound() const;
  // Stops it whether active or not.
  void StopSound() const;
};
