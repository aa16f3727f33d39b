#pragma once
#include "core/scenes/builders/StartupScenes.h"
#include "engine/core/Engine.h"

namespace app {
// Registers the game's scenes (the first scene first) and templates.
void RegisterGameScenes(engine::Engine& eng);
// The same with other network time sources (benchmarks and tests that must not wait on a peer).
void RegisterGameScenes(engine::Engine& eng, Game::SceneBuilders::TimeSourceObjects timeSources);
}
