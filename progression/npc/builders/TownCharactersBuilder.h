#pragma once
// Builds the characters of a town: each NPC the world allows as a character with its coin bubble,
// and the list that binds them to their saves.
namespace engine {
class Transform;
}
namespace Worlds {
class World;
}

namespace Town {
class NPCInTownController;
}

namespace Town::Builders {

// The characters of `world`'s town under `parent` (a rectangle filling the town), with their
// controller on `parent`'s new child "TownCharacters".
NPCInTownController* BuildTownCharacters(engine::Transform* parent, const Worlds::World* world);

// The town screen's characters: made for the current world whenever its town is made (when the
// game room's set-up ends and after every switch to the next world), bound to their saves and shown.
void PlaceTownCharacters(engine::Transform* townScreen);

}  // namespace Town::Builders
