#pragma once
// Builds the game room's HUD: the screen manager on its canvas, the home-screen buttons, the
// top and bottom bars, and the room's shop, wheel and skins windows when their templates are
// registered.
#include "engine/core/Scene.h"

namespace UI {
class UIController;
}

namespace Game::SceneBuilders {

UI::UIController* BuildScreensContent(engine::Scene& scene);

}  // namespace Game::SceneBuilders
