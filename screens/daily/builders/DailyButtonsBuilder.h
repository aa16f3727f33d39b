#pragma once
// The daily quests' two ways in: the look of the calendar button down the town's left edge (its
// face and alert mark follow the day's quests), and the shortcut that pops up beside the merge
// screen's grid when a quest is finished.
namespace engine {
class Button;
class Transform;
}  // namespace engine
class MergingController;

namespace Quests::Builders {

// Gives the HUD's calendar button its daily look.
void DecorateCalendarButton(engine::Button* button);
// Builds the pop-up shortcut into the merge screen under `parent`.
void BuildDailyButtonOnGrid(MergingController* root, engine::Transform* parent);

}  // namespace Quests::Builders
