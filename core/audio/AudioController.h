#pragma once
// AudioController: the game's one sound player. Callers name a sound by its AudioType; the
// controller plays it on the source its entry names. Each source belongs to the Sounds or the
// Music group, and a group the player switched off is muted (its sources keep playing, so music
// carries on where it is when switched back on). The object survives scene changes.
#include <vector>

#include "core/audio/AudioClipData.h"
#include "engine/core/Component.h"

class AudioController : public engine::Component {
 public:
  std::vector<AudioClipData> audioClipDatas;
  std::vector<AudioSourceDatas> _AudioSorucesDatas;

  // The controller every caller uses; none before one is created.
  static AudioController* instance();

  // Plays the sound from the start (or lets it play on, see resetOnRepeatedPlay); a sound
  // without an entry plays nothing, an entry without a clip stops its source.
  void UseSound(AudioType type);
  void StopSound(AudioType type);
  // Flips the group's stored switch and mutes or unmutes its sources to match.
  void ChangeSoundStatus(SoundType type);
  // Mutes or unmutes the group's sources by its stored switch.
  void SetAudioSorucesStatus(SoundType type);

  void Awake() override;
  void Start() override;

 private:
  const AudioClipData* Find(AudioType type) const;
};
