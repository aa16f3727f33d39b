#pragma once
// Registers the daily quests' screens when the game is assembled: the daily window and its row,
// and the merge screen's pop-up shortcut.
void RegisterDailyQuestScreens();
