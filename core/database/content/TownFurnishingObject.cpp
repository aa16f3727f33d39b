/*
 * Loads a furniture piece, base identity first, then its price, experience and links to its set
 * and follow-up pieces.
 */
#include "core/database/content/TownFurnishingObject.h"

#include "core/database/content/WorldTownFurnishing.h"

void TownFurnishingObject::Read(const AssetReader& in) {
  AutomizedDataAsset::Read(in);
  in.Read("_Miniature", _Miniature);
  in.Read("_StarsCountToObtain", _StarsCountToObtain);
  in.Read("_ExperienceForObtain", _ExperienceForObtain);
  in.Read("_TemplateRefference", _TemplateRefference);
  in.Read("_WorldTownFurnishing", _WorldTownFurnishing);
  // The content key has a leading underscore that the field lacks.
  in.Read("_townFurnishingObjectsToUnlockAfterBuy", townFurnishingObjectsToUnlockAfterBuy);
}
