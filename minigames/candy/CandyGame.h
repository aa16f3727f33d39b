#pragma once
// What every part of the candy game reads: its settings, its record and its sounds, each
// none (or silent) when the game room is not set up, so a part used on its own cannot crash.
#include "core/database/AudioType.h"
#include "core/save/records/HalloweenMiniGameSave.h"

class HalloweenMiniGameSettings;
class BattlePassLevelContainer;
class HalloweenLevelContainer;

namespace Game::MiniGame::Halloween::CandyGame {

const HalloweenMiniGameSettings* Settings();
const HalloweenLevelContainer* Levels();
const BattlePassLevelContainer* Pass();
HalloweenMiniGameSave* Record();
// Writes "/halloween.dat" as the record stands.
void SaveRecord();
void PlaySound(AudioType type);
// A tap may break a pumpkin without a hammer: the debug switch, or the endless board.
bool TapsAreFree();

}  // namespace Game::MiniGame::Halloween::CandyGame
