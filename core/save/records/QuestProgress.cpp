/*
 * Advances a quest's state, then reports it: starting raises QuestActivated, whose listeners
 * already find IN_PROGRESS; payment requests a player-file write.
 */
#include "core/save/records/QuestProgress.h"

#include "core/GameAction.h"
#include "core/save/records/RecordFileWriter.h"

void QuestProgress::OnQuestShouldStart() {
  _State = QuestState::IN_PROGRESS;
  GameAction::QuestActivated.Invoke(shared_from_this());
}

void QuestProgress::OnQuestRewardGained() {
  _State = QuestState::COMPLETED;
  RecordFileWriter::Save(SaveFileId::PlayerData);
}
