#pragma once
// WorldWhimQuest: the whim quests of one world, in the order they are offered - the main list,
// and the extra list offered once the world's town is complete.
#include <vector>

#include "core/database/AutomizedDataAsset.h"
#include "core/database/content/Quest.h"

namespace Worlds {
class World;
}

class WorldWhimQuest : public AutomizedDataAsset {
 public:
  LF_DATA_ASSET_KIND(WorldWhimQuest)

  const Worlds::World* _World = nullptr;
  std::vector<QuestWithNPC> _MainWhimQuestsWithMainNPC;
  std::vector<QuestWithNPC> _extraWhimQuestsWithMainNPC;

  const Worlds::World* World() const { return _World; }
  // The extra list while the quest file allows the extra quests, else the main list.
  const std::vector<QuestWithNPC>& MainWhimQuestsWithMainNPC(bool canDoExtraWorldQuests) const {
    return canDoExtraWorldQuests ? _extraWhimQuestsWithMainNPC : _MainWhimQuestsWithMainNPC;
  }
  const std::vector<QuestWithNPC>& ExtraWhimQuestsWithMainNPC() const { return _extraWhimQuestsWithMainNPC; }

  void Read(const AssetReader& in) override;
};
