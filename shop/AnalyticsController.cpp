#include "shop/AnalyticsController.h"

#include "engine/sdk/Analytics.h"

void AnalyticsController::OnGameStarted() { engine::Analytics().SendDesignEvent("GAME_STARTED"); }

void AnalyticsController::OnLevelUp(int newLevel) {
  engine::Analytics().SendDesignEvent("LEVEL_UP_NEW_LEVEL: " + std::to_string(newLevel));
}

void AnalyticsController::OnQuestCompleted(const std::string& questName) {
  engine::Analytics().SendDesignEvent("QUEST_COMPLETED: " + questName);
}

void AnalyticsController::OnGeneratorDepleted(const std::string& bagName) {
  engine::Analytics().SendDesignEvent("GENERATOR_DEPLETED: " + bagName);
}

void AnalyticsController::OnGeneratorRefilledDepleted(const std::string& bagName) {
  engine::Analytics().SendDesignEvent("GENERATOR_REFILLED: " + bagName);
}
