#pragma once
// AnalyticsController: sends the game's design events to the analytics service.
#include <string>

#include "core/Singleton.h"

class AnalyticsController : public Singleton<AnalyticsController> {
 public:
  void OnGameStarted();
  void OnLevelUp(int newLevel);
  void OnQuestCompleted(const std::string& questName);
  void OnGeneratorDepleted(const std::string& bagName);
  void OnGeneratorRefilledDepleted(const std::string& bagName);
};
