#pragma once
// PlayerLevels: the player level table - per level the experience that reaches it, the items it
// grants and the character whose level it raises. Entries are found by their level number, the
// first match winning.
#include <tuple>
#include <vector>

#include "core/database/DataAsset.h"
#include "core/save/records/Reward.h"

class NPC;
class PlayerLevels;

class PlayerLevelParameters {
 public:
  PlayerLevelParameters() = default;
  PlayerLevelParameters(const ::PlayerLevels* owner, int level) : _Level(level), _PlayerLevels(owner) {}

  int Level() const { return _Level; }
  void Level(int value) { _Level = value; }
  int ExperienceToGet() const { return _ExperienceToGet; }
  void ExperienceToGet(int value) { _ExperienceToGet = value; }
  const std::vector<Rewards::Reward>& Rewards() const { return _Rewards; }
  bool IsLevelingUpNPC() const { return _IsLevelingUpNPC; }
  const ::NPC* NPCToLevelUp() const { return _NPCToLevelUp; }

  void Read(const AssetReader& in);

  int _Level = 1;
  int _ExperienceToGet = 10;  // to reach this level from the one before; unused for the first
  std::vector<Rewards::Reward> _Rewards;
  bool _IsLevelingUpNPC = false;
  const ::NPC* _NPCToLevelUp = nullptr;
  const ::PlayerLevels* _PlayerLevels = nullptr;
};

class PlayerLevels : public DataAsset {
 public:
  LF_DATA_ASSET_KIND(PlayerLevels)

  std::vector<PlayerLevelParameters> _PlayerLevelParameters;

  // The entry of `level`, or none.
  const PlayerLevelParameters* Find(int level) const;
  // The entry after `currentPlayerLevel`: (true, its threshold, it), or (false, -1, none) at the
  // last level. The experience is not consulted.
  std::tuple<bool, int, const PlayerLevelParameters*> GetExperienceForNextLevel(int currentPlayerLevel,
                                                                                 int currentPlayerExp) const;
  // The rewards of `level` (none for a level without an entry).
  std::vector<Rewards::Reward> GetLevelRewards(int level) const;
  std::tuple<bool, const NPC*> IsLevelingNPCOnThisLevel(int level) const;

  // Editing the table as designers do: a new entry takes the next number and one more
  // experience than the last; removing one renumbers the rest 1, 2, 3 ...
  void AddLevel();
  void RemoveLevel(std::size_t index);

  void Read(const AssetReader& in) override;
};
