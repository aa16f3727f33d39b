#pragma once
// Builds the quest list window and its row and cell templates, and gives the merge screen its
// way to open the window.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Quests::Builders {

inline constexpr const char* kQuestListTemplate = "quests/list";
inline constexpr const char* kQuestRowTemplate = "quests/row";
inline constexpr const char* kWantedItemTemplate = "quests/wanted-item";
inline constexpr const char* kBagRewardTemplate = "quests/reward-bag";
inline constexpr const char* kCurrencyRewardTemplate = "quests/reward-currency";

// Registers the window's templates (once per engine).
void RegisterQuestListTemplates();
// The window under `parent`, from its template.
engine::GameObject* ShowQuestList(engine::Transform* parent);

}  // namespace Quests::Builders
