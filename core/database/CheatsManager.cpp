/*
 * Each switch is looked up afresh on every call, from GameData through DatabaseReferences to the
 * DebuggingContainer; a null anywhere on that path makes the answer false instead of crashing.
 */
#include "core/database/CheatsManager.h"

#include "core/database/GameData.h"

namespace Game::Debugging {
namespace {
const DebuggingContainer* Switches() {
  GameData* data = GameData::Instance();
  return data && data->DatabaseReferences ? data->DatabaseReferences->DebuggingContainer() : nullptr;
}
}  // namespace

bool CheatsManager::fastQuests() { return Switches() && Switches()->FastQuests(); }
bool CheatsManager::fastDailies() { return Switches() && Switches()->FastDailies(); }
bool CheatsManager::halloweenDoesNotUseCurrency() {
  return Switches() && Switches()->HalloweenDoesNotUseCurrency();
}

}  // namespace Game::Debugging
