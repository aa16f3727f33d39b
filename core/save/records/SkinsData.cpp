/*
 * Changes which skins are owned and worn, held as ID strings, and saves the skins file after each
 * change.
 */
#include "core/save/records/SkinsData.h"

#include <algorithm>

#include "core/save/records/RecordFileWriter.h"

// The ID is stored before the event is raised, so a listener that reads the worn skin gets the new
// one. Ownership is not checked here.
void SkinsData::SetMirelSkin(const std::string& skinId, const std::string& mirelSkinName) {
  mirelCurrentSkinID = skinId;
  OnMirelSkinChanged.Invoke(mirelSkinName);
  RecordFileWriter::Save(SaveFileId::SkinsData);
}

void SkinsData::SetZaphelSkin(const std::string& skinId, const std::string& zaphelSkinName) {
  zaphelCurrentSkinID = skinId;
  OnZaphelSkinChanged.Invoke(zaphelSkinName);
  RecordFileWriter::Save(SaveFileId::SkinsData);
}

bool SkinsData::PlayerOwnsSkin(const std::string& skinId) const {
  return std::find(npcSkinsID.begin(), npcSkinsID.end(), skinId) != npcSkinsID.end();
}

void SkinsData::TryAddSkin(const std::string& skinId) {
  if (PlayerOwnsSkin(skinId)) return;
  npcSkinsID.push_back(skinId);
  RecordFileWriter::Save(SaveFileId::SkinsData);
}

// A second call with the same ID lists it twice, and GetNPCSkins then returns that skin twice.
void SkinsData::Setup(const std::string& skinId) {
  npcSkinsID.push_back(skinId);
  mirelCurrentSkinID = skinId;
  zaphelCurrentSkinID = skinId;
  RecordFileWriter::Save(SaveFileId::SkinsData);
}
