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

// Applies the settings every target shares: log level, seed, data folder and its lock, clocks,
// the save writer's thread; warns about settings nothing reads. Throws StartupError when a
// setting is refused, the data folder cannot be made or another copy of the game holds it.
void ConfigureEngine(engine::Engine& eng, bool simulatedClocks);

// SIGTERM and SIGINT from here on ask for a quit, which the runner's loop passes on (QuitSignalled).
void InstallQuitSignals();
bool QuitSignalled();
// The end of every run, whichever way it quit: what the game saved reaches the disk.
void FinishRun(engine::Engine& eng);

}  // namespace app
