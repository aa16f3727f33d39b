#pragma once
// Builds the game's sound player: one looping music source in the Music group, and a source
// for button clicks and one for the other sounds in the Sounds group, so a click never cuts off
// a merge. Each sound with a clip gets an entry on its group's source; music asked for again
// while it plays carries on. A sound without a clip gets no entry, so asking for it is silent
// rather than stopping what its source plays.
#include <utility>
#include <vector>

#include "core/database/AudioType.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"

namespace Game::SceneBuilders {

using AudioClips = std::vector<std::pair<AudioType, engine::AudioClipPtr>>;

// Button sounds play on the button source.
bool IsButtonSound(AudioType type);

// Creates the "AudioController" object (it moves itself to the persistent scene) with its three
// sources as children. Build it once, in the first scene.
engine::GameObject* BuildAudioController(const AudioClips& clips);

}  // namespace Game::SceneBuilders
