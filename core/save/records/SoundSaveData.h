#pragma once
// The player's on/off switches of the two sound groups, kept inside the player record.
#include <memory>
#include <vector>

// Saved as its number.
enum class SoundType : int { Sounds = 0, Music = 1 };

struct SoundData {
  SoundType type = SoundType::Sounds;
  bool isOn = true;

  template <class V>
  void Fields(V& v) {
    v("type", type);
    v("isOn", isOn);
  }
};

struct SoundSaveData {
  std::vector<std::shared_ptr<SoundData>> soundSaveDatas;

  // Whether the group plays. A group never switched counts as on, and gets its entry now (the
  // player file is written so the entry is kept).
  bool GetSoundStatus(SoundType type);
  // Flips the group's switch and writes the player file; a group without an entry stays as it is.
  void ChangeSoundStatus(SoundType type);

  template <class V>
  void Fields(V& v) {
    v("soundSaveDatas", soundSaveDatas);
  }

 private:
  std::shared_ptr<SoundData> Find(SoundType type) const;
};
