#pragma once
// The player's sound switches, as the player record holds them. Reading a group's switch may
// create its entry and ask for the player file to be written (the save gate decides).
#include <memory>

#include "core/save/records/SoundSaveData.h"

namespace SoundSettings {

// The switches of the loaded player record; none while the save façade cannot be had (the game
// is quitting).
std::shared_ptr<SoundSaveData> Record();
// Whether the group is on; a group that cannot be read counts as on.
bool GetSoundStatus(SoundType type);

}  // namespace SoundSettings
