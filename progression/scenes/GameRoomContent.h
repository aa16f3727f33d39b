#pragma once
// Builds what the game room holds beyond its root: its manager and, later, the board, town and
// screens.
#include "core/scenes/builders/StartupScenes.h"

namespace Game::SceneBuilders {

void BuildGameRoomContent(engine::Scene& scene, Game::Scenes::GameRoomScene& room);

}  // namespace Game::SceneBuilders
