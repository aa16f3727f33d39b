#pragma once
// Registers the board's templates: the merge screen the screen manager opens, and the tiles and
// items its grid creates.
#include "engine/core/Engine.h"

namespace Game::SceneBuilders {

void RegisterBoardTemplates(engine::Engine& eng);

}  // namespace Game::SceneBuilders
