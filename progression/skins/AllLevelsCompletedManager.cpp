/*
 * Measures the player's STARS against what the current world's extra quests pay, and shows the
 * result as a fill and a percentage. The quest record's _canDoExtraWorldQuests flag decides
 * whether the widget is visible. UnlockExtraSkin lowers that flag, refreshes the widget and grants
 * the world's bonus skin. The popups are made from template keys and do not depend on the
 * progress.
 */
#include "progression/skins/AllLevelsCompletedManager.h"

#include <cmath>

#include "core/database/GameData.h"
#include "core/database/content/Containers.h"
#include "core/database/content/NPCSkins.h"
#include "core/database/content/World.h"
#include "core/database/content/WorldWhimQuest.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/QuestData.h"
#include "core/save/records/SkinsData.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/text/Format.h"
#include "progression/GameManager.h"
#include "core/save/records/PlayerData.h"
#include "progression/skins/SkinLook.h"

namespace {

bool ExtraQuestsOpen() {
  UserPreferences* prefs = UserPreferences::Instance();
  return prefs && prefs->questData() && prefs->questData()->_canDoExtraWorldQuests;
}

const Worlds::World* CurrentWorld() {
  auto* gm = GamePlay::GameManager::Instance.get();
  return gm ? gm->CurrentWorld() : nullptr;
}

// The STARS the current world's extra quests pay: each quest's first STARS currency reward.
int ExtraQuestStars() {
  const GameData* data = GameData::Instance();
  const auto* lists = data && data->DatabaseReferences ? data->DatabaseReferences->WorldWhimQuestContainer() : nullptr;
  const WorldWhimQuest* entry = lists ? lists->ForWorld(CurrentWorld()) : nullptr;
  if (!entry) return 0;
  int sum = 0;
  for (const QuestWithNPC& q : entry->ExtraWhimQuestsWithMainNPC()) {
    if (!q.Quest()) continue;
    for (const Rewards::Reward& reward : q.Quest()->Rewards()) {
      if (reward.Type() != Rewards::RewardType::CURRENCY || !reward.Currency() ||
          reward.Currency()->Type != CurrencyType::STARS)
        continue;
      sum += reward.CurrencyValue();
      // Stops at the first match: a quest that pays 5 STARS and then 3 STARS adds 5, not 8.
      break;
    }
  }
  return sum;
}

}  // namespace

// This is the skin tested for ownership; UnlockExtraSkin grants the current world's bonusSkin
// instead, which can be a different one when extraSkin is set.
const NPCSkins* AllLevelsCompletedManager::ExtraSkin() const {
  if (extraSkin) return extraSkin;
  const auto bonus = SkinLook::BonusSkins();
  return bonus.empty() ? nullptr : bonus.front();
}

void AllLevelsCompletedManager::ShowSkinProgress() {
  const bool open = ExtraQuestsOpen();
  if (_skinProgressPanel) _skinProgressPanel->SetActive(open);
  UpdateProgressButton();
}

void AllLevelsCompletedManager::UpdateProgressButton() {
  const float p = GetSkinProgressPercent();
  if (_progressFillImage) _progressFillImage->SetFillAmount(p / 100.0f);
  // Rounding down keeps the text from showing 100% early: 7 of 40 STARS is 17.5, which fills 0.175
  // and reads "17%", and 99.6 reads "99%".
  if (_progressTextMesh) _progressTextMesh->SetText(engine::Format("{0}%", static_cast<int>(std::floor(p))));
}

float AllLevelsCompletedManager::GetSkinProgressPercent() const {
  // Read from the player record: asking the currency manager would create it before its scene does.
  int stars = 0;
  UserPreferences* prefs = UserPreferences::Instance();
  if (prefs && prefs->playerData())
    for (const auto& balance : prefs->playerData()->_Currency)
      if (balance && balance->_Type == CurrencyType::STARS) stars = balance->_Count;
  const int needed = ExtraQuestStars();
  // This also prevents a division by zero. ExtraQuestStars returns 0 when the database or the
  // world's quest entry is missing, so those cases count as complete too.
  if (needed <= 0) return 100.0f;
  return static_cast<float>(stars) / static_cast<float>(needed) * 100.0f;
}

void AllLevelsCompletedManager::ShowSkinPopUp() { Create(_bonusSkinPopUp, "bonus-skin popup"); }

void AllLevelsCompletedManager::ShowAllWorldsCompletedPopUp() {
  Create(_allLevelsCompletedPopUpTemplate, "all-worlds-completed popup");
}

void AllLevelsCompletedManager::Create(const std::string& key, const char* what) {
  // The key is checked before Instantiate, so an empty or unregistered one ends in a log line and
  // no popup.
  if (key.empty() || !engine::Engine::Current().templates.Has(key)) {
    engine::Log::Error(std::string("[AllLevelsCompletedManager] No template for the ") + what);
    return;
  }
  engine::Instantiate(key);
}

const NPCSkins* AllLevelsCompletedManager::UnlockExtraSkin() {
  UserPreferences* prefs = UserPreferences::Instance();
  if (!prefs) return nullptr;
  if (prefs->questData()) {
    // The flag must drop before ShowSkinProgress below, which reads it again to decide whether the
    // panel stays visible.
    prefs->questData()->_canDoExtraWorldQuests = false;
    prefs->SaveQuests();
  }
  ShowSkinProgress();
  const Worlds::World* world = CurrentWorld();
  const NPCSkins* skin = world ? world->bonusSkin() : nullptr;
  // The ownership check avoids adding the same ID twice. The skin is returned even if it was
  // already owned; null means there are no preferences, no current world or no bonus skin for it.
  if (skin && prefs->skinsData() && !prefs->skinsData()->PlayerOwnsSkin(skin->ID)) prefs->skinsData()->TryAddSkin(skin->ID);
  return skin;
}

bool AllLevelsCompletedManager::IsPlayerContainsExtraSkin() const {
  UserPreferences* prefs = UserPreferences::Instance();
  const NPCSkins* skin = ExtraSkin();
  return skin && prefs && prefs->skinsData() && prefs->skinsData()->PlayerOwnsSkin(skin->ID);
}
