#pragma once
// The clip of every sound and music track: named after its AudioType, read from
// content/sounds/<name>.wav by the desktop sound backend. Headless, only the names and lengths
// matter.
#include "core/audio/builders/AudioControllerBuilder.h"

namespace Game {

Game::SceneBuilders::AudioClips GameSoundClips();

}  // namespace Game
