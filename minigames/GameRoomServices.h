#pragma once
// Lets the game room's manager reach the mini-game hub.
void RegisterGameRoomMiniGameServices();
