/*
 * Fills a quest from its asset, shared identity first, then its own fields, and finally links the
 * wanted items and rewards back to it.
 */
#include "core/database/content/Quest.h"

#include "core/database/GameEnums.h"
#include "core/database/content/Currency.h"
#include "core/database/content/Item.h"
#include "core/database/content/NPC.h"
#include "core/database/content/NPCSkins.h"
#include "core/database/content/RewardTypeNames.h"
#include "core/database/content/World.h"

void Whim::Read(const AssetReader& in) {
  in.Read("Item", Item);
  in.Read("Count", Count);
}

void QuestWithNPC::Read(const AssetReader& in) { in.Read("_Quest", _Quest); }

void Quest::Read(const AssetReader& in) {
  AutomizedDataAsset::Read(in);
  in.Read("_Type", _Type);
  in.Read("_Association", _Association);
  in.Read("_NPC", _NPC);
  in.Read("_NPCType", _NPCType);
  in.Read("_AssociatedWorld", _AssociatedWorld);
  in.Read("_WhimsToComplete", _WhimsToComplete);
  in.Read("_Rewards", _Rewards);
  // The links hold this quest's address, so a copied or moved quest would carry entries still
  // pointing at the old one.
  for (auto& whim : _WhimsToComplete) whim._Quest = this;
  for (auto& reward : _Rewards) reward._Quest = this;
}
