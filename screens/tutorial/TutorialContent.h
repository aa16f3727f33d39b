#pragma once
// Builds the tutorial manager into the game room, and lets the merge screen start its tutorial.
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace Game::SceneBuilders {

void BuildTutorialContent(engine::Scene& scene);
// The tutorials' templates and the merge screen's link to its tutorial.
void RegisterTutorialServices(engine::Engine& eng);

}  // namespace Game::SceneBuilders
