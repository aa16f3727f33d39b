#pragma once
// Which screen opens each mini-game, and whether this build has it: the mini-games register their
// screens under the screen manager's keys when the game is assembled.
#include "core/database/content/MiniGameSettings.h"

namespace Game::MiniGame {

// The screen manager's template key of the mini-game's screen ("" for an unknown type).
const char* ScreenTemplateOf(MiniGameType type);
// The mini-game's screen is registered, so its buttons have somewhere to go.
bool CanOpen(MiniGameType type);
// What players call it, for the log.
const char* DisplayName(MiniGameType type);

}  // namespace Game::MiniGame
