/*
 * Reads the skin containers out of the game database and turns them into plain lists and lookups.
 * The lists are built afresh on each call. When the game data or its references are missing they
 * come back empty, and the lookups then return null.
 */
#include "progression/skins/SkinLook.h"

#include "core/database/GameData.h"
#include "core/database/content/Containers.h"
#include "core/database/content/NPCSkins.h"

namespace SkinLook {

namespace {

// Null entries are copied along with the rest, so whoever walks the list has to check each
// pointer.
std::vector<const NPCSkins*> Items(const NPCSkinsContainer* container) {
  std::vector<const NPCSkins*> out;
  if (container)
    for (const NPCSkins* skin : container->Items) out.push_back(skin);
  return out;
}

const GameWindow::DatabaseReferences* Root() {
  const GameData* data = GameData::Instance();
  return data ? data->DatabaseReferences : nullptr;
}

}  // namespace

std::vector<const NPCSkins*> RegularSkins() { return Root() ? Items(Root()->NPCSkinsContainer()) : std::vector<const NPCSkins*>{}; }
std::vector<const NPCSkins*> BonusSkins() {
  return Root() ? Items(Root()->BonusNpcSkinsContainer()) : std::vector<const NPCSkins*>{};
}

const NPCSkins* DefaultSkin() {
  for (const NPCSkins* skin : RegularSkins())
    if (skin) return skin;
  return nullptr;
}

std::string NameInSkeleton(const NPCSkins* skin, bool isZaphel) {
  if (!skin) return {};
  return isZaphel ? skin->ZaphelSkinName() : skin->MirelSkinName();
}

const NPCSkins* ByNameInSkeleton(const std::string& name, bool isZaphel) {
  for (const auto& list : {RegularSkins(), BonusSkins()})
    for (const NPCSkins* skin : list)
      if (skin && NameInSkeleton(skin, isZaphel) == name) return skin;
  return nullptr;
}

}  // namespace SkinLook
