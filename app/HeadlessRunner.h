#pragma once
#include <stdexcept>

#include "engine/core/Engine.h"

namespace app {

// A setting the game cannot start with (a data folder that is a file); the message says which
// option to change.
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Configures the engine from its settings, starts the game from its first scene and runs
// frames of 1/120 s until `seconds` of game time passed or the game quit. Returns the exit code.
int RunHeadless(engine::Engine& eng);

// Applies the settings every target shares: log level, seed, data folder, clocks; warns about
// settings nothing reads. Throws StartupError when the data folder cannot be made.
void ConfigureEngine(engine::Engine& eng, bool simulatedClocks);

}  // namespace app
