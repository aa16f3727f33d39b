#pragma once
// The player-level information popup's template: registered under the key the screen manager
// opens it by when the level badge is tapped.
namespace engine {
class Engine;
}

namespace Level::Builders {

inline constexpr const char* kPlayerLevelInfo = "PlayerLevelInfo";

void RegisterPlayerLevelInfoTemplate(engine::Engine& eng);

}  // namespace Level::Builders
