#pragma once
// How one quest in progress stands against the grid: which tiles hold its wanted items, how many
// of each it has, and whether it can be handed in. Also the rule that picks the quest the merge
// screen's character shows.
#include <memory>
#include <tuple>
#include <vector>

#include "core/save/records/QuestProgress.h"

class Quest;
namespace Grids {
class WorldTileManager;
}

namespace Quests {

// The tiles that may serve a quest: ITEM tiles holding a basic item that is neither a duplicate
// nor on its way out, in the grid's tile-list order.
std::vector<Grids::WorldTileManager*> CandidateTiles(const std::vector<Grids::WorldTileManager*>& gridTiles);

// Evaluates `record` against `candidates` (in their order). A pending or completed record is left
// alone: (false, none). Otherwise both tile lists and the obtained counts are rebuilt and the
// state set: (ready, every tile that holds a wanted item).
std::tuple<bool, std::vector<Grids::WorldTileManager*>> ManageReadyToComplete(
    WhimQuestProgress& record, const std::vector<Grids::WorldTileManager*>& candidates);

// The quest the character shows, first rule that applies: the first ready one; the first pinned
// one; the first paying a generator bag; the one paying the most stars (the earlier on a tie);
// the first. None for an empty list.
std::shared_ptr<WhimQuestProgress> ChoosePrioritizedQuest(const std::vector<std::shared_ptr<WhimQuestProgress>>& records);

// The quest a record names, or none (with a warning) when the content no longer has it.
const ::Quest* QuestOf(const QuestProgress& record);

}  // namespace Quests
