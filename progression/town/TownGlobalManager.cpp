/*
 * Answers questions about the current world's town from the save, the furniture set and the
 * player's stars. The static lookups lead from the preferences to the world, and from there to its
 * furniture set or town save, giving null when a link is missing. The two member functions build
 * on them and turn missing data into plain answers, false or a count of zero, instead of passing
 * the null on.
 */
#include "progression/town/TownGlobalManager.h"

#include <algorithm>

#include "core/assets/WorldLoader.h"
#include "core/database/GameData.h"
#include "core/database/content/World.h"
#include "core/database/content/WorldTownFurnishing.h"
#include "core/save/UserPreferences.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetLoading.h"
#include "core/save/records/ContentAssetIds.h"
#include "core/save/records/PlayerData.h"
#include "core/save/records/QuestData.h"
#include "core/save/records/TownTasksDatas.h"
#include "progression/currencies/CurrencyManager.h"

namespace Town {

const Worlds::World* TownGlobalManager::CurrentWorld() {
  auto* prefs = UserPreferences::Instance();
  return prefs && prefs->playerData() ? prefs->playerData()->CurrentWorld() : nullptr;
}

const WorldTownFurnishing* TownGlobalManager::CurrentFurnishing() {
  // The loader holds the set of the world it loaded; before that the set is found by the id the
  // world names, which is the same set.
  if (auto* loader = WorldLoader::Instance(); loader && loader->worldTownFurnishing) return loader->worldTownFurnishing;
  const Worlds::World* world = CurrentWorld();
  return world ? FurnishingOf(*world) : nullptr;
}

const WorldTownFurnishing* TownGlobalManager::FurnishingOf(const Worlds::World& world) {
  // The database makes every set loadable under its ID, which is the world's furnishing id.
  auto asset = engine::Assets().LoadResource(world.townFurnisingId);
  // A dynamic cast of a null pointer, or of an asset of another type, gives null, so both cases
  // end as no set.
  auto set = std::dynamic_pointer_cast<engine::ObjectAsset<WorldTownFurnishing>>(asset);
  return set ? set->value() : nullptr;
}

std::shared_ptr<TownTaskSave> TownGlobalManager::CurrentTownSave() {
  auto* prefs = UserPreferences::Instance();
  const Worlds::World* world = CurrentWorld();
  if (!prefs || !prefs->townTasksDatas() || !world) return nullptr;
  auto entry = prefs->townTasksDatas()->GetCurrentTownTasksData(world->townFurnisingId);
  return entry ? entry->_TownTaskSave : nullptr;
}

bool TownGlobalManager::IsTownBuildRequired() const {
  auto* prefs = UserPreferences::Instance();
  if (prefs && prefs->questData() && prefs->questData()->_WhimQuestProgressSaved &&
      prefs->questData()->_WhimQuestProgressSaved->_IsQuestsCompleted)
    return true;
  const auto save = CurrentTownSave();
  if (!save) return false;
  const auto pieces = save->InprogressTownFurnishingObjects(CurrentFurnishing());
  const GameData* data = GameData::Instance();
  const DataContainer* tuning = data && data->DatabaseReferences ? data->DatabaseReferences->DataContainer() : nullptr;
  const int k = tuning ? tuning->townBuildCountToBlockQuest() : 3;
  // With k = 3 and pieces on offer at 2, 3 and 4 stars, 9 stars are needed: 9 gives true and 8
  // gives false. With just two pieces on offer the answer is false however many stars there are.
  // Prices are taken in list order, not from the cheapest up.
  if (k < 0 || static_cast<int>(pieces.size()) < k) return false;
  long long price = 0;
  for (int i = 0; i < k; ++i) price += pieces[static_cast<std::size_t>(i)]->StarsCountToObtain();
  auto* currencies = Currencies::CurrencyManager::Instance();
  const long long stars = currencies ? currencies->GetCurrencyCount(CurrencyType::STARS) : 0;
  return stars >= price;
}

std::pair<int, int> TownGlobalManager::GetCurrentTownProgress() const {
  const auto save = CurrentTownSave();
  const int acquired = save ? static_cast<int>(save->_AcquiredTownFurnishingObjectsID.size()) : 0;
  const WorldTownFurnishing* set = CurrentFurnishing();
  if (!set) return {acquired, 1};
  int total = 0;
  for (const TownFurnishingObject* piece : set->TownFurnishingObjects) {
    if (!piece) continue;
    // A piece counts itself and the pieces it unlocks directly, but not what those unlock in turn.
    // Two pieces with 2 and 0 follow-ups make 3 + 1 = 4.
    total += 1 + static_cast<int>(piece->townFurnishingObjectsToUnlockAfterBuy.size());
  }
  return {acquired, total};
}

}  // namespace Town
