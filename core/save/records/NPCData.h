#pragma once
// NPC levels and coin generation ("/npc.dat"), one entry per NPC allowed in a world played.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/save/records/ContentAssetIds.h"
#include "core/save/records/FindById.h"

struct NPCSave {
  std::string _npcID;
  bool _generateCurrency = true;
  int _Level = 0;
  int _CountOfGeneratedValue = 0;
  std::int64_t _PassedTimeToGenerateCurrencyInTicks = 0;  // time span, 100-ns ticks
  std::string _StartGenerateTime;                         // date text
  bool _ReadyToTake = false;

  // The first NPC (of the NPC container, or of `npcs`) whose ID is _npcID, or nullptr.
  const ::NPC* NPC() const { return FindById(ContentAssetsOf<::NPC>(), _npcID); }
  template <AssetList Npcs>
  auto NPC(const Npcs& npcs) const {
    return FindById(npcs, _npcID);
  }
  template <class NpcT>
  void NPC(const NpcT* npc) {
    _npcID = npc ? std::string(npc->ID) : std::string();
  }

  template <class V>
  void Fields(V& v) {
    v("_npcID", _npcID);
    v("_generateCurrency", _generateCurrency);
    v("_Level", _Level);
    v("_CountOfGeneratedValue", _CountOfGeneratedValue);
    v("_PassedTimeToGenerateCurrencyInTicks", _PassedTimeToGenerateCurrencyInTicks);
    v("_StartGenerateTime", _StartGenerateTime);
    v("_ReadyToTake", _ReadyToTake);
  }
};

struct NPCData {
  bool _IsConfigured = false;  // kept in the file; nothing sets or reads it
  std::vector<std::shared_ptr<NPCSave>> _NPCSave;

  // Raises the level of the first entry for `npcId` and writes the NPC file; false (and nothing
  // written) when the NPC has no entry.
  bool LevelUPNPC(const std::string& npcId);
  template <class NpcT>
  bool LevelUPNPC(const NpcT* npc) {
    return npc && LevelUPNPC(std::string(npc->ID));
  }

  template <class V>
  void Fields(V& v) {
    v("_IsConfigured", _IsConfigured);
    v("_NPCSave", _NPCSave);
  }
};
