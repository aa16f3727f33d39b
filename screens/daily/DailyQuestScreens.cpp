/*
 * Registers the daily quest templates and hands the merge screen a function that builds the pop-up
 * shortcut. The merge screen reaches the builder only through that link.
 */
#include "screens/daily/DailyQuestScreens.h"

#include "board/mergescreen/MergeScreenLinks.h"
#include "screens/daily/builders/DailyButtonsBuilder.h"
#include "screens/daily/builders/DailyQuestsWindowBuilder.h"

void RegisterDailyQuestScreens() {
  Quests::Builders::RegisterDailyQuestTemplates();
  MergeScreenLinks::Current().buildDailyButton = [](MergingController* root, engine::Transform* parent) {
    Quests::Builders::BuildDailyButtonOnGrid(root, parent);
  };
}
