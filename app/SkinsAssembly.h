#pragma once
// The wiring of the skins into the assembled game: the skins window opened by the screen
// manager, its purchases through the shop, and the skins' names in the characters' skeletons.
namespace engine {
class Engine;
}

namespace app {

void RegisterSkins(engine::Engine& eng);

}  // namespace app
