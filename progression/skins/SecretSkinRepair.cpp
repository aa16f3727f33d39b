/*
 * Resets the bonus-skin quest cycle in older saves, once the game manager reports that it is
 * initialized. A save whose extra quests are open, or whose bonus skin is owned, loses that skin
 * and its quest progress and starts the extra quests again with no stars. Other saves in a world
 * with a bonus skin only get the new version number, which keeps later runs from touching them.
 */
#include "progression/skins/SecretSkinRepair.h"

#include <algorithm>
#include <string>

#include "core/GameAction.h"
#include "core/database/GameData.h"
#include "core/database/content/Containers.h"
#include "core/database/content/NPCSkins.h"
#include "core/database/content/World.h"
#include "core/database/content/WorldWhimQuest.h"
#include "core/save/UserPreferences.h"
#include "progression/GameManager.h"
#include "progression/currencies/StarsBalance.h"
#include "progression/quests/QuestManager.h"
#include "progression/skins/AllLevelsCompletedManager.h"
#include "progression/skins/SkinLook.h"

namespace {

const GameWindow::DatabaseReferences* Root() {
  GameData* data = GameData::Instance();
  return data ? data->DatabaseReferences : nullptr;
}

const Worlds::World* CurrentWorld() {
  auto* gm = GamePlay::GameManager::Instance.get();
  return gm ? gm->CurrentWorld() : nullptr;
}

UserPreferences& Prefs() { return *UserPreferences::Instance(); }

// Blanks every entry `drop` picks, then removes every blank entry, keeping the order of the rest.
template <class Drop>
void BlankAndRemove(std::vector<std::string>& ids, Drop drop) {
  for (auto& id : ids)
    if (drop(id)) id.clear();
  std::erase_if(ids, [](const std::string& id) { return id.empty(); });
}

}  // namespace

// The work waits for this event because the current world is looked up through the game manager.
void SecretSkinRepair::Awake() { GameAction::GameManagerInitialized.Add(this, &SecretSkinRepair::TryRepairSecretSkinSave); }

void SecretSkinRepair::OnDestroy() {
  GameAction::GameManagerInitialized.Remove(this, &SecretSkinRepair::TryRepairSecretSkinSave);
}

void SecretSkinRepair::TryRepairSecretSkinSave() {
  const Worlds::World* world = CurrentWorld();
  // Returning here leaves the version unchanged, so the save is checked again on a later run, when
  // the world may have a bonus skin.
  if (!world || !world->bonusSkin()) return;
  // With _saveVersion at 0, as the game room sets it, a save at version 0 goes on and one at
  // version 1 stops here.
  if (Prefs().playerData()->saveVersion > _saveVersion) return;
  if (Prefs().questData()->_canDoExtraWorldQuests || BonusSkinComplete())
    RepairSecretSkinSave();
  else
    UpgradeSaveVersion();
}

// Ownership is tested on the world's own bonusSkin, the same one that
// AllLevelsCompletedManager::UnlockExtraSkin grants.
bool SecretSkinRepair::BonusSkinComplete() const {
  const Worlds::World* world = CurrentWorld();
  return world && world->bonusSkin() && Prefs().skinsData()->PlayerOwnsSkin(world->bonusSkin()->ID);
}

void SecretSkinRepair::RepairSecretSkinSave() {
  UserPreferences& prefs = Prefs();
  const Worlds::World* world = CurrentWorld();
  const auto* root = Root();
  QuestData& quests = *prefs.questData();
  WhimQuestProgressSave& progress = *quests._WhimQuestProgressSaved;

  // 1-2: the extra quests of the world are no longer handed in.
  const WorldWhimQuest* whims =
      root && root->WorldWhimQuestContainer() ? root->WorldWhimQuestContainer()->ForWorld(world) : nullptr;
  BlankAndRemove(progress.CompletedQuestsID, [whims](const std::string& id) {
    // Without a quest entry for the world no completed quest is dropped, though blank IDs are
    // still removed.
    if (!whims) return false;
    const auto& extra = whims->ExtraWhimQuestsWithMainNPC();
    return std::any_of(extra.begin(), extra.end(), [&](const QuestWithNPC& q) { return q.Quest() && q.Quest()->ID == id; });
  });

  // 3: neither main character keeps wearing the bonus skin.
  SkinsData& skins = *prefs.skinsData();
  const std::string bonus = world && world->bonusSkin() ? world->bonusSkin()->ID : std::string();
  const NPCSkins* first = SkinLook::DefaultSkin();
  // The non-empty test keeps an unset skin ID from being taken for the bonus skin. Without a
  // default skin to change to, the character's current skin is left alone.
  if (first && !skins.zaphelCurrentSkinID.empty() && skins.zaphelCurrentSkinID == bonus)
    skins.SetZaphelSkin(first->ID, SkinLook::NameInSkeleton(first, true));
  if (first && !skins.mirelCurrentSkinID.empty() && skins.mirelCurrentSkinID == bonus)
    skins.SetMirelSkin(first->ID, SkinLook::NameInSkeleton(first, false));

  // 4: the bonus skin is no longer owned.
  BlankAndRemove(skins.npcSkinsID, [&bonus](const std::string& id) { return id == bonus; });
  // One save covers both the changed outfits and the removed ownership.
  prefs.SaveSkinsData();

  // 5-7: the extra quests start again from nothing, with no stars towards them.
  progress._WhimQuestsInProgress.clear();
  quests._IsWhimQuestProgressSaveConfigured = false;
  progress._IsQuestsCompleted = false;
  quests._canDoExtraWorldQuests = true;
  // The progress percentage is read from this balance: with 40 STARS needed, a player holding 40
  // drops from 100% to 0% and has to earn the skin again.
  Currencies::SetStars(*prefs.playerData(), 0);
  prefs.SavePlayerData();
  // The cleared progress and reopened flag are stored before InitWorldQuests runs, so it works on
  // the reset state.
  prefs.SaveQuests();

  // 8-10.
  if (auto* manager = Quests::QuestManager::Instance()) manager->InitWorldQuests();
  if (auto* completed = AllLevelsCompletedManager::Instance()) completed->ShowAllWorldsCompletedPopUp();
  // The version rises only after the resets are saved; a run that stops earlier leaves the old
  // number in place.
  UpgradeSaveVersion();
}

void SecretSkinRepair::UpgradeSaveVersion() {
  Prefs().playerData()->saveVersion = 1;
  Prefs().SavePlayerData();
}
