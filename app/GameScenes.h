#pragma once
#include "engine/core/Engine.h"

namespace app {
// Registers the game's scenes (the first scene first) and templates.
void RegisterGameScenes(engine::Engine& eng);
}
