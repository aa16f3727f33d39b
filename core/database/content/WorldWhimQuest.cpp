/*
 * Loads one world's two quest lists from their asset, after the fields of the shared base.
 */
#include "core/database/content/WorldWhimQuest.h"

#include "core/database/content/World.h"

void WorldWhimQuest::Read(const AssetReader& in) {
  AutomizedDataAsset::Read(in);
  in.Read("_World", _World);
  in.Read("_MainWhimQuestsWithMainNPC", _MainWhimQuestsWithMainNPC);
  in.Read("_extraWhimQuestsWithMainNPC", _extraWhimQuestsWithMainNPC);
}
