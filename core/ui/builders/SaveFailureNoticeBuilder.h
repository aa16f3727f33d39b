#pragma once
// Builds the save-failure banner on its own canvas above every other screen (the loading screen
// included), hidden until a save file cannot be written.
#include "engine/core/GameObject.h"

namespace Game::SceneBuilders {

engine::GameObject* BuildSaveFailureNotice();

}  // namespace Game::SceneBuilders
