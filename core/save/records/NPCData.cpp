/*
 * Skips null entries and raises only the first match, in memory, before requesting the file write.
 */
#include "core/save/records/NPCData.h"

#include "core/save/records/RecordFileWriter.h"

bool NPCData::LevelUPNPC(const std::string& npcId) {
  for (const auto& entry : _NPCSave) {
    if (!entry || entry->_npcID != npcId) continue;
    ++entry->_Level;
    RecordFileWriter::Save(SaveFileId::NPC);
    return true;
  }
  return false;
}
