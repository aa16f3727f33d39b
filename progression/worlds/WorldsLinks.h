#pragma once
// Worlds::WorldsLinks: what the world screens ask of the town, which is assembled above them:
// the current town's progress and a finished town of another world to look at. An empty link
// answers as if there were no town (no progress, nothing to view), and the assembled game says so.
#include <functional>
#include <string>
#include <utility>

#include "core/links/Link.h"
#include "engine/core/Engine.h"

namespace engine {
class GameObject;
}

namespace Worlds {

struct WorldsLinks {
  // TownGlobalManager.GetCurrentTownProgress: (furniture acquired, furniture in the town).
  Link<std::pair<int, int>()> currentTownProgress{"WorldsLinks.currentTownProgress"};
  // TownManager.CreateTownInstanceForWorldView: builds the town of the named world for viewing
  // and hands the built town to the callback (none when it cannot be built).
  Link<void(const std::string&, std::function<void(engine::GameObject*)>)> createTownInstanceForWorldView{
      "WorldsLinks.createTownInstanceForWorldView"};
  // TownSettings.UnlockAllFurnitures on a viewed town: every piece shown as built.
  Link<void(engine::GameObject*)> unlockAllFurnitures{"WorldsLinks.unlockAllFurnitures"};
  // Hides the characters of a viewed town (its NPCInTownController).
  Link<void(engine::GameObject*)> hideTownCharacters{"WorldsLinks.hideTownCharacters"};
  // TownManager.UnloadTown: the current world's town and background back in view.
  Link<void()> unloadTown{"WorldsLinks.unloadTown"};

  static WorldsLinks& Current() { return engine::Engine::Current().Service<WorldsLinks>(); }

  template <class V>
  void ForEachLink(V&& visit) const {
    visit(currentTownProgress);
    visit(createTownInstanceForWorldView);
    visit(unlockAllFurnitures);
    visit(hideTownCharacters);
    visit(unloadTown);
  }
};

}  // namespace Worlds
