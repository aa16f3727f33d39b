#pragma once
// Town::NPCInTownController: the characters of one town. It binds the NPC save entries to them
// when the town is made and shows or hides the ones that are bound.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class NPC;

namespace Town {

class NPCInTown;

class NPCInTownController : public engine::Component {
 public:
  std::vector<engine::Ref<NPCInTown>> _NPCsInTown;

  // The first character of `npc`, or none.
  NPCInTown* GetNpc(const ::NPC* npc) const;
  // Hides every character at once, then binds each saved entry to its character; an entry whose
  // character this town does not have (one of an earlier world) is logged and skipped.
  void OnNPCSaveLoaded();
  // Shows or hides every bound character.
  void ShowSetupped(bool value, bool immediately);
};

}  // namespace Town
