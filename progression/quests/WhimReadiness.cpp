/*
 * Matches quest records against the items on the grid and picks the record to show. CandidateTiles
 * narrows the grid to usable basic items, so several records can be checked against one list.
 * ManageReadyToComplete then looks for each wanted item of a record and writes tiles, counts and
 * state into that record. ChoosePrioritizedQuest reads the state, so the records have to be
 * evaluated before it runs.
 */
#include "progression/quests/WhimReadiness.h"

#include <algorithm>

#include "board/items/ItemManager.h"
#include "board/tiles/WorldTileManager.h"
#include "core/Logger.h"
#include "core/save/records/ContentAssetIds.h"
#include "core/database/content/Currency.h"
#include "core/database/content/Item.h"
#include "core/database/content/Quest.h"

namespace Quests {

using Grids::WorldGridTileState;
using Grids::WorldTileManager;

namespace {

// Tested when the candidates are gathered and again when they are matched, so an item marked for
// destruction in between no longer counts.
bool HoldsUsableItem(const WorldTileManager* tile) {
  if (!tile || tile->TileState() != WorldGridTileState::ITEM) return false;
  const ItemManager* item = tile->AttachedItem();
  return item && item->Item() && !item->IsDuplicate() && !item->IsGonnaBeDestroyed;
}

// The amount of the quest's first STARS currency reward, if it has one.
std::optional<int> StarsReward(const ::Quest* quest) {
  if (!quest) return std::nullopt;
  for (const auto& reward : quest->Rewards())
    if (reward.Type() == Rewards::RewardType::CURRENCY && reward.Currency() &&
        reward.Currency()->Type == CurrencyType::STARS)
      return reward.CurrencyValue();
  return std::nullopt;
}

bool PaysBag(const ::Quest* quest) {
  if (!quest) return false;
  return std::any_of(quest->Rewards().begin(), quest->Rewards().end(), [](const Rewards::Reward& r) {
    return r.Type() == Rewards::RewardType::ITEM && r.ItemToGive() && r.ItemToGive()->Type() == ItemType::BAG;
  });
}

}  // namespace

std::vector<WorldTileManager*> CandidateTiles(const std::vector<WorldTileManager*>& gridTiles) {
  std::vector<WorldTileManager*> out;
  for (WorldTileManager* tile : gridTiles)
    if (HoldsUsableItem(tile) && tile->AttachedItem()->Item()->Type() == ItemType::BASIC) out.push_back(tile);
  return out;
}

std::tuple<bool, std::vector<WorldTileManager*>> ManageReadyToComplete(WhimQuestProgress& record,
                                                                       const std::vector<WorldTileManager*>& candidates) {
  if (record.State() == QuestState::PENDING || record.State() == QuestState::COMPLETED) return {false, {}};
  record._TilesThatCanFulfillQuest.clear();
  record._allTilesThatCanFulfillQuest.clear();
  // Stays true until a wanted item falls short, so a record without wanted items counts as ready.
  bool ready = true;
  std::vector<WorldTileManager*> matching;
  for (const auto& whim : record.WhimProgression) {
    if (!whim) continue;
    // A wanted entry whose item is null finds no tiles and keeps the record in progress.
    const ::Item* wanted = whim->Item();
    std::vector<WorldTileManager*> found;
    if (wanted)
      for (WorldTileManager* tile : candidates)
        if (HoldsUsableItem(tile) && tile->AttachedItem()->Item() == wanted) found.push_back(tile);
    if (found.empty()) {
      ready = false;
    } else {
      matching.insert(matching.end(), found.begin(), found.end());
      for (WorldTileManager* tile : found) record._allTilesThatCanFulfillQuest.emplace_back(tile);
      if (static_cast<int>(found.size()) < whim->QuantityToObtain()) {
        ready = false;
      } else {
        // Only the first tiles in candidate order are kept for the hand-in. With 2 wanted and 3
        // found, all 3 go into `_allTilesThatCanFulfillQuest` and `matching`, but 2 into
        // `_TilesThatCanFulfillQuest`. With 1 found, that last list gets nothing for this item and
        // the count becomes 1.
        found.resize(static_cast<std::size_t>(std::max(0, whim->QuantityToObtain())));
        for (WorldTileManager* tile : found) record._TilesThatCanFulfillQuest.emplace_back(tile);
      }
    }
    whim->QuantityObtained(std::min(static_cast<int>(found.size()), whim->QuantityToObtain()));
  }
  record.State(ready ? QuestState::READY_TO_COMPLETE : QuestState::IN_PROGRESS);
  return {ready, matching};
}

// Each rule goes through the whole list before the next is tried, so a ready quest at the end
// still beats a pinned one at the start.
std::shared_ptr<WhimQuestProgress> ChoosePrioritizedQuest(const std::vector<std::shared_ptr<WhimQuestProgress>>& records) {
  for (const auto& r : records)
    if (r && r->State() == QuestState::READY_TO_COMPLETE) return r;
  for (const auto& r : records)
    if (r && r->IsPinned()) return r;
  for (const auto& r : records)
    if (r && PaysBag(QuestOf(*r))) return r;
  std::shared_ptr<WhimQuestProgress> richest;
  int most = 0;
  for (const auto& r : records) {
    if (!r) continue;
    const std::optional<int> stars = StarsReward(QuestOf(*r));
    // The test for an empty `richest` lets a reward of 0 stars win when there is no better one,
    // and the strict comparison keeps the earlier record on a tie: of 5, 8 and 8 stars the second
    // is chosen. Records without a stars reward are passed over here.
    if (stars && (!richest || *stars > most)) {
      richest = r;
      most = *stars;
    }
  }
  if (richest) return richest;
  for (const auto& r : records)
    if (r) return r;
  return nullptr;
}

const ::Quest* QuestOf(const QuestProgress& record) {
  if (const ::Quest* quest = FindByName(ContentAssetsOf<::Quest>(), record._QuestID)) return quest;
  Logger::LogWarning("QuestManager", "Saved quest '" + record._QuestID + "' is not in the content; it is skipped");
  return nullptr;
}

}  // namespace Quests
