#pragma once
// Builds the tutorial manager into the game room.
#include "engine/core/Scene.h"

namespace Game::SceneBuilders {

void BuildTutorialContent(engine::Scene& scene);

}  // namespace Game::SceneBuilders
