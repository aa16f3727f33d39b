#pragma once
// How the records find a content asset again from the ID they saved: a walk over the asset's
// container in the loaded configuration (the JSON binding calls these by argument type). An ID
// the content no longer has, or no loaded configuration, reads as none.
#include <string>
#include <vector>

#include "core/database/DataContainer.h"
#include "core/database/content/Currency.h"
#include "core/database/content/Item.h"
#include "core/database/content/ItemCategory.h"
#include "core/database/content/NPC.h"
#include "core/database/content/NPCSkins.h"
#include "core/database/content/Quest.h"
#include "core/database/content/World.h"

// The assets of each kind in container order (empty without a loaded configuration).
const std::vector<const Item*>& ContentAssets(const Item*);
const std::vector<const Currency*>& ContentAssets(const Currency*);
const std::vector<const Quest*>& ContentAssets(const Quest*);
const std::vector<const ItemCategory*>& ContentAssets(const ItemCategory*);
const std::vector<const NPC*>& ContentAssets(const NPC*);
const std::vector<const Worlds::World*>& ContentAssets(const Worlds::World*);
// The skins first, then the bonus skins, as the skins record looks them up.
const std::vector<const NPCSkins*>& ContentAssets(const NPCSkins*);

const Item* FindAssetById(const Item*, const std::string& id);
const Currency* FindAssetById(const Currency*, const std::string& id);
const Quest* FindAssetById(const Quest*, const std::string& id);
const NPCSkins* FindAssetById(const NPCSkins*, const std::string& id);

// The assets of a kind, for the records' look-ups by saved id.
template <class T>
const std::vector<const T*>& ContentAssetsOf() {
  return ContentAssets(static_cast<const T*>(nullptr));
}

// The loaded tuning record, or its built-in defaults while no configuration is loaded.
const DataContainer& LoadedTuning();
