/*
 * Fills the popup once, at start, from the player record and the level table, and changes neither.
 * The bar and the prizes look up the next level through the same helper, so they agree on what
 * comes next; no next level gives a full bar and no prizes. Showing and hiding only run events,
 * while removing the object is a separate call.
 */
#include "progression/levels/PlayerLevelInfo.h"

#include <algorithm>

#include "core/database/GameData.h"
#include "core/database/content/Item.h"
#include "core/database/content/NPC.h"
#include "core/database/content/PlayerLevels.h"
#include "core/localization/Localization.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/PlayerData.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"

namespace {

// Distance between the two prizes: with both shown, the chest sits at -130 and the character at
// 130.
constexpr float kPrizesApart = 260;

const PlayerLevelParameters* NextLevel(const PlayerLevels* levels, const PlayerData& player) {
  if (!levels) return nullptr;
  return std::get<2>(levels->GetExperienceForNextLevel(player._Level, player._Experience));
}

}  // namespace

void PlayerLevelInfo::Start() {
  if (!playerLevels)
    if (const GameData* data = GameData::Instance(); data && data->DatabaseReferences)
      playerLevels = data->DatabaseReferences->PlayerLevels();
  // Without a player record the texts and icons stay as they were, yet ShowEvents still run.
  UserPreferences* prefs = UserPreferences::Instance();
  const PlayerData* player = prefs ? prefs->playerData().get() : nullptr;
  if (player) {
    SetLevelText(player->_Level);
    UpdateExp(*player);
    SetIcons(*player);
  }
  ShowEvents.Invoke();
}

// The level as a plain number: the game draws its digits with the font, as the level-up popup does.
void PlayerLevelInfo::SetLevelText(int level) {
  if (currentLevelText) currentLevelText->SetText(std::to_string(level));
}

void PlayerLevelInfo::UpdateExp(const PlayerData& player) {
  const PlayerLevelParameters* next = NextLevel(playerLevels, player);
  if (!next) {
    // The last level: nothing more to gather.
    if (slide) slide->SetFillAmount(1);
    if (expText) expText->SetText(Localization::GetTranslation("LEVEL_INFO_MAX"));
    return;
  }
  const int threshold = next->ExperienceToGet();
  // The record holds -1 at the last level, so negatives count as 0.
  const int experience = std::max(0, player._Experience);
  // 30 of 120 fills a quarter; 150 of 120 stops at a full bar while the text still reads 150/120.
  if (slide) slide->SetFillAmount(threshold > 0 ? std::min(1.0f, static_cast<float>(experience) / static_cast<float>(threshold)) : 0.0f);
  if (expText) expText->SetText(engine::Format("{0}/{1}", experience, threshold));
}

void PlayerLevelInfo::SetIcons(const PlayerData& player) {
  const PlayerLevelParameters* next = NextLevel(playerLevels, player);
  // Only the first reward is pictured, even when the level pays several.
  const Item* prize = next && !next->Rewards().empty() ? next->Rewards().front().ItemToGive() : nullptr;
  if (chestIcon) chestIcon->SetSprite(prize ? prize->Icon() : nullptr);
  if (chest) chest->SetActive(prize != nullptr);
  const NPC* npc = next && next->IsLevelingUpNPC() ? next->NPCToLevelUp() : nullptr;
  if (animal) animal->SetActive(npc != nullptr);
  if (npc && animalIcon) animalIcon->SetSprite(npc->Icon());
  if (brings) brings->SetActive(prize != nullptr || npc != nullptr);
  // Side by side when both show, in the middle when one does.
  const float apart = prize && npc ? kPrizesApart / 2 : 0;
  if (chest)
    if (auto* rect = chest->transform()->As<engine::RectTransform>()) rect->SetAnchoredPosition({-apart, 0});
  if (animal)
    if (auto* rect = animal->transform()->As<engine::RectTransform>()) rect->SetAnchoredPosition({apart, 0});
}

void PlayerLevelInfo::Hide() { HideEvents.Invoke(); }

// The qualified name is needed because this method hides the engine's function of the same name.
void PlayerLevelInfo::Destroy() { engine::Object::Destroy(gameObject()); }
