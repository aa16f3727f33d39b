#pragma once
// Quest: a whim quest a character asks for - one or two wanted items, each in a count, and the
// rewards paid when the player hands it in. Its ID names it in the list of completed quests; its
// Name is its identity in the quest file's records and goes to analytics.
#include <vector>

#include "core/database/AutomizedDataAsset.h"
#include "core/database/content/NPCType.h"
#include "core/save/records/Reward.h"

class Item;
class NPC;
namespace Worlds {
class World;
}

enum class QuestType : int { WHIM = 0 };
enum class QuestAssociation : int { NPC = 0 };

template <>
struct EnumNames<QuestType> {
  static const std::vector<std::pair<QuestType, const char*>>& List() {
    static const std::vector<std::pair<QuestType, const char*>> names = {{QuestType::WHIM, "WHIM"}};
    return names;
  }
};
template <>
struct EnumNames<QuestAssociation> {
  static const std::vector<std::pair<QuestAssociation, const char*>>& List() {
    static const std::vector<std::pair<QuestAssociation, const char*>> names = {{QuestAssociation::NPC, "NPC"}};
    return names;
  }
};

class Quest;

// One wanted item of a quest.
class Whim {
 public:
  Whim() = default;
  explicit Whim(const ::Quest* quest) : _Quest(quest) {}

  const ::Item* Item = nullptr;
  int Count = 1;
  const ::Quest* _Quest = nullptr;

  void Read(const AssetReader& in);
};

class Quest : public AutomizedDataAsset {
 public:
  LF_DATA_ASSET_KIND(Quest)

  QuestType Type() const { return _Type; }
  QuestAssociation Association() const { return _Association; }
  const ::NPC* NPC() const { return _NPC; }
  ::NPCType NPCType() const { return _NPCType; }
  const Worlds::World* AssociatedWorld() const { return _AssociatedWorld; }
  const std::vector<Whim>& WhimsToComplete() const { return _WhimsToComplete; }
  const std::vector<Rewards::Reward>& Rewards() const { return _Rewards; }
  bool showNpc() const { return _Type == QuestType::WHIM && _Association == QuestAssociation::NPC; }

  void Read(const AssetReader& in) override;

  // Content fills these; tests build quests in place.
  QuestType _Type = QuestType::WHIM;
  QuestAssociation _Association = QuestAssociation::NPC;
  const ::NPC* _NPC = nullptr;
  ::NPCType _NPCType = ::NPCType::MAIN;
  const Worlds::World* _AssociatedWorld = nullptr;
  std::vector<Whim> _WhimsToComplete;
  std::vector<Rewards::Reward> _Rewards;
};

// One entry of a world's quest list.
class QuestWithNPC {
 public:
  QuestWithNPC() = default;
  explicit QuestWithNPC(const ::Quest* quest) : _Quest(quest) {}
  const ::Quest* Quest() const { return _Quest; }
  const ::Quest* _Quest = nullptr;

  void Read(const AssetReader& in);
};
