/*
 * Keeps an on/off entry per sound group, added when the group is first queried, and saves it with
 * the player data.
 */
#include "core/save/records/SoundSaveData.h"

#include "core/save/records/RecordFileWriter.h"

std::shared_ptr<SoundData> SoundSaveData::Find(SoundType type) const {
  for (const auto& entry : soundSaveDatas)
    if (entry && entry->type == type) return entry;
  return nullptr;
}

bool SoundSaveData::GetSoundStatus(SoundType type) {
  if (auto entry = Find(type)) return entry->isOn;
  auto entry = std::make_shared<SoundData>();
  entry->type = type;
  soundSaveDatas.push_back(entry);
  RecordFileWriter::Save(SaveFileId::PlayerData);
  return true;
}

// GetSoundStatus has to run first for a group, as only it adds the entry that is flipped here.
void SoundSaveData::ChangeSoundStatus(SoundType type) {
  auto entry = Find(type);
  if (!entry) return;
  entry->isOn = !entry->isOn;
  RecordFileWriter::Save(SaveFileId::PlayerData);
}
