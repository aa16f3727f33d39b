/*
 * Fills one town with its interface and keeps the furniture's looks in step with the save.
 * CreateTownUI comes first, because it gathers the list that the other methods walk. Loading a
 * save or unlocking everything turns pieces directly, while a purchase only raises
 * OnFurnitureShown and leaves the turning to its listener.
 */
#include "progression/town/TownSettings.h"

#include "core/GameAction.h"
#include "core/Logger.h"
#include "core/database/content/WorldTownFurnishing.h"
#include "core/save/records/TownTasksDatas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "progression/town/TownGlobalManager.h"

namespace Town {

void TownSettings::CreateTownUI(const std::string& templateKey) {
  engine::Transform* parent = _townUIContainer ? _townUIContainer->transform() : transform();
  townUI_ = engine::Instantiate(templateKey, parent);
  LoadFurnituresReferences();
}

void TownSettings::LoadFurnituresReferences() {
  _FurnituresInTown.clear();
  for (FurnitureInTown* piece : GetComponentsInChildren<FurnitureInTown>()) _FurnituresInTown.push_back(piece);
}

void TownSettings::OnSaveLoaded() {
  // Everything goes back to BEFORE first, so a piece left AFTER by an earlier call does not stay
  // so; with no save the town remains like this.
  for (const auto& piece : _FurnituresInTown)
    if (piece) piece->Turn(FurnitureInTownState::BEFORE, true);
  const auto save = TownGlobalManager::CurrentTownSave();
  if (!save) return;
  // Pieces are matched by address, and a bought one with no match is logged without stopping the
  // rest.
  for (const TownFurnishingObject* bought : save->AcquiredTownFurnishingObjects(TownGlobalManager::CurrentFurnishing())) {
    FurnitureInTown* found = nullptr;
    for (const auto& piece : _FurnituresInTown)
      if (piece && piece->townFurnishingObject() == bought) {
        found = piece.get();
        break;
      }
    if (found)
      found->Turn(FurnitureInTownState::AFTER, true);
    else
      Logger::LogError(this, "Not found associated template instance!");
  }
}

void TownSettings::OnTownElementAcquired(const TownFurnishingObject* bought) {
  for (const auto& piece : _FurnituresInTown) {
    if (!piece || !piece->townFurnishingObject() || !bought) continue;
    // Compared by ID, not address; the first match ends the search, so one purchase starts at most
    // one reveal.
    if (piece->townFurnishingObject()->ID != bought->ID) continue;
    GameAction::OnFurnitureShown.Invoke(piece.get());
    return;
  }
  Logger::LogError(this, "No furnihsing object " + std::string(bought ? bought->Name : "null") +
                             " template instance founded to unlock!");
}

void TownSettings::UnlockAllFurnitures() {
  for (const auto& piece : _FurnituresInTown)
    if (piece) piece->Turn(FurnitureInTownState::AFTER, true);
}

}  // namespace Town
