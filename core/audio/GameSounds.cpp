/*
 * Makes one clip for each listed AudioType name, filling in its path and a nominal length.
 */
#include "core/audio/GameSounds.h"

#include <memory>

#include "core/audio/MusicTracks.h"

namespace Game {

Game::SceneBuilders::AudioClips GameSoundClips() {
  Game::SceneBuilders::AudioClips clips;
  for (const auto& [type, name] : EnumNames<AudioType>::List()) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->file = std::string("sounds/") + name + ".wav";
    // Set by kind, not measured: 60 for music, 0.5 for the rest.
    clip->length = IsMusicTrack(type) ? 60.0f : 0.5f;
    clips.emplace_back(type, std::move(clip));
  }
  return clips;
}

}  // namespace Game
