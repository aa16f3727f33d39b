#pragma once
// The world screens' templates: the world-unlocked and items-sold popups, the world map with its
// two entry looks, the town view of another world, and the town screen's bottom strip.
namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace Worlds::Builders {

// Template keys (the popups' and the map's are kept in step with the screen manager's keys).
inline constexpr const char* kWorldUnlocked = "UIWorldUnlocked";
inline constexpr const char* kItemsSold = "UI_WorldUnlockedItemsSold";
inline constexpr const char* kWorldMap = "UI_WorldMapList";
inline constexpr const char* kMapPartLeft = "UI_WorldMapListPartLeft";
inline constexpr const char* kMapPartRight = "UI_WorldMapListPartRight";
inline constexpr const char* kWorldCompleted = "UI_WorldCompleted";

void RegisterWorldTemplates(engine::Engine& eng);
// The world's name and the town's progress bar, across the bottom of `parent`.
void BuildTownBottomPanel(engine::Transform* parent);

}  // namespace Worlds::Builders
