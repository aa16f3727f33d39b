#pragma once
// Registers the board's templates: the merge screen the screen manager opens. For now the merge
// screen is its root alone; its grid, bag bar and buttons arrive with the merge screen itself.
#include "engine/core/Engine.h"

namespace Game::SceneBuilders {

void RegisterBoardTemplates(engine::Engine& eng);

}  // namespace Game::SceneBuilders
