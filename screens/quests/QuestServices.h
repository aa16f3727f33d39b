#pragma once
// Fills what the quests, the levels and the merge screen's quest list button ask of the screens
// and the shop: the quest list window and analytics.
void RegisterQuestServices();
