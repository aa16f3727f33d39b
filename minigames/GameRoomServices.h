#pragma once
// Lets the game room reach the mini-game hub: its popups at the end of the set-up, the running
// events' extra drops when the global drop list is rebuilt, and the candy game's hammers that
// the world grid pays. Registers the hub's popups too.
void RegisterGameRoomMiniGameServices();
