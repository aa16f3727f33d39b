#pragma once
// Town::NPCInTownController: the characters of one town. It binds the NPC save entries to them
// when the town is made and shows or hides the ones that are bound.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class NPC;
namespace Worlds {
class World;
}

namespace Town {

class NPCInTown;

class NPCInTownController : public engine::Component {
 public:
  std::vector<engine::Ref<NPCInTown>> _NPCsInTown;
  // The world whose town this is (its characters are that world's allowed NPCs); none: unknown.
  const Worlds::World* _World = nullptr;

  // The first character of `npc`, or none.
  NPCInTown* GetNpc(const ::NPC* npc) const;
  // Hides every character at once, then binds each saved entry to its character. The record
  // keeps the entries of earlier worlds' characters too: an entry of an NPC this town's world
  // does not have is skipped quietly; one of its own NPCs without a character is logged.
  void OnNPCSaveLoaded();
  // Shows or hides every bound character.
  void ShowSetupped(bool value, bool immediately);

 private:
  bool AllowedHere(const ::NPC* npc) const;
};

}  // namespace Town
