/*
 * Connects the quest, level and merge screen hooks to the quest list builder and to analytics,
 * registering the list's templates before the hook that shows it. Analytics is looked up at each
 * event, so one raised while no controller exists is dropped.
 */
#include "screens/quests/QuestServices.h"

#include "board/mergescreen/MergeScreenLinks.h"
#include "progression/levels/LevelLinks.h"
#include "progression/quests/QuestLinks.h"
#include "screens/quests/builders/QuestListBuilder.h"
#include "shop/AnalyticsController.h"

void RegisterQuestServices() {
  Quests::Builders::RegisterQuestListTemplates();
  MergeScreenLinks::Current().showQuestList = [](engine::Transform* parent) { Quests::Builders::ShowQuestList(parent); };
  Quests::QuestLinks::Current().onQuestCompleted = [](const std::string& questName) {
    if (auto* analytics = AnalyticsController::Instance()) analytics->OnQuestCompleted(questName);
  };
  Level::LevelLinks::Current().onLevelUp = [](int newLevel) {
    if (auto* analytics = AnalyticsController::Instance()) analytics->OnLevelUp(newLevel);
  };
}
