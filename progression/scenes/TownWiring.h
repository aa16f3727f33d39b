#pragma once
// Connects the town to what lives in it and to the world screens that look at it: the characters
// built into each town the town manager makes, and the world map's view of a finished town.
namespace Town {
class TownManager;
}

namespace Game::SceneBuilders {

void ConnectTown(Town::TownManager& townManager);

}  // namespace Game::SceneBuilders
