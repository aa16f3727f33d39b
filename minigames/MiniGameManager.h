#pragma once
// Game::MiniGame::MiniGameManager: the main game's side of the mini-game events. From the
// events' settings it announces a newly started event with its promotional popup, once per
// start, and while the candy event runs it adds the candy game's extra items to the drops the
// merge board's generators draw from. It starts no mini-game itself: its popups and the entry
// buttons do that through the screen manager.
#include "core/Singleton.h"

class MiniGameSettings;

namespace Game::MiniGame {

class MiniGameManager : public Singleton<MiniGameManager> {
 public:
  // Listens for the end of the whole tutorial, then adds the running events' extra drops.
  void Awake() override;
  void OnDestroy() override;

  // Appends the candy game's extra drops to the global list once for every running candy event,
  // until the player has cleared all its levels. Balloon events add nothing.
  void AddExtraDropsFromMiniGames();
  // Once the collection tutorial is done: for each running promoted event whose start differs
  // from the one last announced for its mini-game, stores the new start and shows the event's
  // popup; writes the hub's file after each running promoted event.
  void ShowPopups();
  void InitMinigames() { AddExtraDropsFromMiniGames(); }

  // The events' settings of the loaded configuration, or none.
  static const MiniGameSettings* Settings();
  // The player has finished the collection tutorial (what the events wait for).
  static bool CollectionTutorialShown();
};

}  // namespace Game::MiniGame
