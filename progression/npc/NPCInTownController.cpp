/*
 * Matches saved NPC entries to the characters standing in one town and switches the matched ones
 * on or off. OnNPCSaveLoaded has to run before ShowSetupped, which passes over characters that
 * have not been set up.
 */
#include "progression/npc/NPCInTownController.h"

#include <algorithm>

#include "core/Logger.h"
#include "core/database/content/World.h"
#include "core/database/content/NPC.h"
#include "core/save/UserPreferences.h"
#include "progression/npc/NPCInTown.h"

namespace Town {

NPCInTown* NPCInTownController::GetNpc(const ::NPC* npc) const {
  for (const auto& character : _NPCsInTown)
    if (character && character->NPC() == npc) return character.get();
  return nullptr;
}

// Reads _World without a test, so the caller must check it first.
bool NPCInTownController::AllowedHere(const ::NPC* npc) const {
  const auto& allowed = _World->AllowedNPCS();
  return std::find(allowed.begin(), allowed.end(), npc) != allowed.end();
}

void NPCInTownController::OnNPCSaveLoaded() {
  // Hiding comes first so that a character without a saved entry stays hidden, even when there is
  // no record at all.
  for (const auto& character : _NPCsInTown)
    if (character) character->OnTurn(false, true);
  auto* prefs = UserPreferences::Instance();
  const auto record = prefs ? prefs->npcData() : nullptr;
  if (!record) return;
  for (const auto& save : record->_NPCSave) {
    if (!save) continue;
    const ::NPC* npc = save->NPC();
    NPCInTown* character = npc ? GetNpc(npc) : nullptr;
    // With no world known this skip does not apply, and an entry without a character is reported
    // below.
    if (!character && npc && _World && !AllowedHere(npc)) continue;  // an earlier world's character
    if (!character) {
      Logger::LogError(this, "NPC " + (npc ? npc->Name : save->_npcID) + " in town template instance not found!");
      continue;
    }
    character->SetupNPCWithSave(save);
  }
}

void NPCInTownController::ShowSetupped(bool value, bool immediately) {
  for (const auto& character : _NPCsInTown)
    if (character && character->IsSettedUp()) character->OnTurn(value, immediately);
}

}  // namespace Town
