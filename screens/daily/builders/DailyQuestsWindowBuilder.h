#pragma once
// The daily window and its row: the title with the close button, the countdown pill, a column of
// quest rows in a scroll view and the all-done box under it. Sizes are canvas units of the
// reference phone; every look comes from the theme.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Quests::Builders {

inline constexpr const char* kQuestRowTemplate = "daily/quest-row";

// Registers the window (under the screen manager's key) and the row.
void RegisterDailyQuestTemplates();

}  // namespace Quests::Builders
