#pragma once
// Builds the player level's display on the heads-up display's level badge: the experience bar
// under the badge and the level keeper that answers the town's experience and level-up requests.
namespace engine {
class Transform;
}
namespace Level {
class UILevel;
}

namespace Level::Builders {

UILevel* BuildLevelDisplay(engine::Transform* badge);

}  // namespace Level::Builders
