#pragma once
// GamePlay::GameManagerSeams: what the game room's manager asks of parts that are assembled after
// it: the shop's services and the mini-games. Each is filled when the game is put together; an
// empty one does nothing, which is the least harm: no analytics event, no popup.
#include <functional>

#include "engine/core/Engine.h"

namespace GamePlay {

struct GameManagerSeams {
  // AnalyticsController.OnGameStarted.
  std::function<void()> onGameStarted;
  // DailyQuestManager.Setup.
  std::function<void()> setupDailyQuests;
  // AdsController.ManageMaxRewarded.
  std::function<void()> manageMaxRewarded;
  // AdsController.ShouldCount.
  std::function<void(bool)> adsShouldCount;
  // NotificationController.InitBackToGameNotification.
  std::function<void()> initBackToGameNotification;
  // MiniGameManager.ShowPopups.
  std::function<void()> showMiniGamePopups;

  static GameManagerSeams& Get() { return engine::Engine::Current().Service<GameManagerSeams>(); }
};

}  // namespace GamePlay
