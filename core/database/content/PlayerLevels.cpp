/*
 * Loads the level table and answers lookups on it by level number, not by position. The
 * next-level, reward and NPC queries all go through Find, so a missing level gives each of them an
 * empty result. AddLevel and RemoveLevel change the same vector, so entry pointers handed out
 * earlier may dangle afterwards.
 */
#include "core/database/content/PlayerLevels.h"

#include "core/database/AssetReader.h"
#include "core/database/GameEnums.h"
#include "core/database/content/Currency.h"
#include "core/database/content/Item.h"
#include "core/database/content/NPC.h"
#include "core/database/content/NPCSkins.h"
#include "core/database/content/Quest.h"
#include "core/database/content/RewardTypeNames.h"

void PlayerLevelParameters::Read(const AssetReader& in) {
  in.Read("_Level", _Level);
  in.Read("_ExperienceToGet", _ExperienceToGet);
  in.Read("_Rewards", _Rewards);
  in.Read("_IsLevelingUpNPC", _IsLevelingUpNPC);
  in.Read("_NPCToLevelUp", _NPCToLevelUp);
}

const PlayerLevelParameters* PlayerLevels::Find(int level) const {
  for (const auto& entry : _PlayerLevelParameters)
    if (entry.Level() == level) return &entry;
  return nullptr;
}

std::tuple<bool, int, const PlayerLevelParameters*> PlayerLevels::GetExperienceForNextLevel(int currentPlayerLevel,
                                                                                             int) const {
  // At level 4 this looks for entry 5; a gap in the numbering reads as the last level, even if
  // entry 6 exists.
  if (const PlayerLevelParameters* next = Find(currentPlayerLevel + 1)) return {true, next->ExperienceToGet(), next};
  return {false, -1, nullptr};
}

std::vector<Rewards::Reward> PlayerLevels::GetLevelRewards(int level) const {
  const PlayerLevelParameters* entry = Find(level);
  return entry ? entry->Rewards() : std::vector<Rewards::Reward>{};
}

std::tuple<bool, const NPC*> PlayerLevels::IsLevelingNPCOnThisLevel(int level) const {
  const PlayerLevelParameters* entry = Find(level);
  // The flag decides, so the NPC can still be null when the first value is true.
  if (entry && entry->IsLevelingUpNPC()) return {true, entry->NPCToLevelUp()};
  return {false, nullptr};
}

void PlayerLevels::AddLevel() {
  // With three entries, the last needing 40, the new one gets level 4 and experience 41; an empty
  // table starts at level 1 with 0.
  const int experience = _PlayerLevelParameters.empty() ? 0 : _PlayerLevelParameters.back().ExperienceToGet() + 1;
  PlayerLevelParameters entry(this, static_cast<int>(_PlayerLevelParameters.size()) + 1);
  entry.ExperienceToGet(experience);
  _PlayerLevelParameters.push_back(std::move(entry));
}

void PlayerLevels::RemoveLevel(std::size_t index) {
  if (index >= _PlayerLevelParameters.size()) return;
  _PlayerLevelParameters.erase(_PlayerLevelParameters.begin() + static_cast<std::ptrdiff_t>(index));
  // Removing index 1 from levels 1, 2, 3, 4 leaves 1, 3, 4, which become 1, 2, 3; experience
  // values stay as they were.
  int level = 1;
  for (auto& entry : _PlayerLevelParameters) entry.Level(level++);
}

void PlayerLevels::Read(const AssetReader& in) {
  in.Read("_PlayerLevelParameters", _PlayerLevelParameters);
  // Entries do not read their owner themselves, so it is set once the vector is filled.
  for (auto& entry : _PlayerLevelParameters) entry._PlayerLevels = this;
}
