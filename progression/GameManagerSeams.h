#pragma once
// GamePlay::GameManagerSeams: what the game room's manager asks of parts that are assembled after
// it: the shop's services and the mini-games. The game's assembly fills each link; an empty one
// does nothing (and says so in the assembled game), which is the least harm: no analytics event,
// no popup.
#include "core/links/Link.h"
#include "engine/core/Engine.h"

namespace GamePlay {

struct GameManagerSeams {
  // AnalyticsController.OnGameStarted.
  Link<void()> onGameStarted{"GameManagerSeams.onGameStarted"};
  // DailyQuestManager.Setup.
  Link<void()> setupDailyQuests{"GameManagerSeams.setupDailyQuests"};
  // AdsController.ManageMaxRewarded.
  Link<void()> manageMaxRewarded{"GameManagerSeams.manageMaxRewarded"};
  // AdsController.ShouldCount.
  Link<void(bool)> adsShouldCount{"GameManagerSeams.adsShouldCount"};
  // NotificationController.InitBackToGameNotification.
  Link<void()> initBackToGameNotification{"GameManagerSeams.initBackToGameNotification"};
  // MiniGameManager.ShowPopups.
  Link<void()> showMiniGamePopups{"GameManagerSeams.showMiniGamePopups"};

  static GameManagerSeams& Get() { return engine::Engine::Current().Service<GameManagerSeams>(); }

  template <class V>
  void ForEachLink(V&& visit) const {
    visit(onGameStarted);
    visit(setupDailyQuests);
    visit(manageMaxRewarded);
    visit(adsShouldCount);
    visit(initBackToGameNotification);
    visit(showMiniGamePopups);
  }
};

}  // namespace GamePlay
