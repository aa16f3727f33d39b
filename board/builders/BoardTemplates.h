#pragma once
// Registers the board's templates: the tiles and items, and the merge screen the screen manager
// opens.
#include "engine/core/Engine.h"

namespace Game::SceneBuilders {

void RegisterBoardTemplates(engine::Engine& eng);

}  // namespace Game::SceneBuilders
