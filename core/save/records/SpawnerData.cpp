/*
 * Adds to and removes from the queue of received items and saves the spawner file.
 */
#include "core/save/records/SpawnerData.h"

#include <algorithm>

#include "core/GameAction.h"
#include "core/save/records/RecordFileWriter.h"

// With save false the entry is only in memory, so several items can be queued and then written by
// one Save call.
void SpawnerData::AddItem(const std::string& itemId, bool save) {
  _SpawnerSavableObject.push_back(std::make_shared<SpawnerSavableObject>(itemId));
  if (save) Save();
}

void SpawnerData::Save() {
  RecordFileWriter::Save(SaveFileId::Spawner);
  GameAction::SpawnerRefresh.Invoke();
}

// Matches by pointer, not by item ID: of two entries for the same item only the given one goes.
// SpawnerRefresh is not raised.
void SpawnerData::RemoveItem(const std::shared_ptr<SpawnerSavableObject>& entry) {
  auto it = std::find(_SpawnerSavableObject.begin(), _SpawnerSavableObject.end(), entry);
  if (!entry || it == _SpawnerSavableObject.end()) return;
  _SpawnerSavableObject.erase(it);
  RecordFileWriter::Save(SaveFileId::Spawner);
}
