#pragma once
// The popups of the bonus-skin cycle: every town built, and the bonus skin's progress or prize.
namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace Skins::Builders {

inline constexpr const char* kAllLevelsCompletedPopUp = "UI_AllLevelsCompletedPopUp";
inline constexpr const char* kBonusSkinPopUp = "UI_BonusSkinPopUp";

void RegisterBonusSkinPopups(engine::Engine& eng);
// The town's bonus-skin progress (the skin, its bar and percent), above the town's bottom strip;
// shown by the manager only while the extra quests run.
void BuildSkinProgress(engine::Transform* parent);

}  // namespace Skins::Builders
