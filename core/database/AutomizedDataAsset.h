#pragma once
// AutomizedDataAsset: base of the content assets (items, chains, bag levels, worlds, NPCs,
// skins, quests, currencies, furniture, shop elements, mini-game content). ID and Name come
// from DataAsset with their defaults "0" and "ItemName".
#include "core/database/AssetReader.h"
#include "core/database/DataAsset.h"

class AutomizedDataAsset : public DataAsset {
 public:
  // An editor flag; the game only carries it.
  bool CanBeDeleted = true;

  void Read(const AssetReader& in) override { in.Read("CanBeDeleted", CanBeDeleted); }
};
