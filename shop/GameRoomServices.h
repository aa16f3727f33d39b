#pragma once
// Lets the game room's manager reach the shop's services: analytics, daily quests, advertising
// and notifications.
void RegisterGameRoomShopServices();
