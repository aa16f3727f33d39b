#pragma once
#include "engine/core/Engine.h"

namespace app {

// Configures the engine from its settings, starts the game from its first scene and runs
// frames of 1/120 s until `seconds` of game time passed or the game quit. Returns the exit code.
int RunHeadless(engine::Engine& eng);

// Applies the settings every target shares: log level, seed, data folder, clocks.
void ConfigureEngine(engine::Engine& eng, bool simulatedClocks);

}  // namespace app
