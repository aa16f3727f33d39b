#pragma once
// GamePlay::GameManagerSeams: what the game room's manager asks of parts that are assembled after
// it (the shop's services, the mini-games) or that join the game later (balances, energy). Each
// is filled when the game is put together; an empty one does nothing, which is the least harm:
// no analytics event, no popup.
#include <functional>

#include "core/save/records/CurrencyType.h"
#include "engine/core/Engine.h"

namespace GamePlay {

struct GameManagerSeams {
  // AnalyticsController.OnGameStarted.
  std::function<void()> onGameStarted;
  // EnergyManager.Init.
  std::function<void()> initEnergy;
  // CurrencyManager.AddCurrency.
  std::function<void(CurrencyType, int)> addCurrency;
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
