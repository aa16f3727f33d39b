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

}  // namespace Town::Builders
