/*
 * Keeps the player's level and experience in the player record and mirrors them in a text and a
 * bar. Experience arrives through game events, is stored and shown, and may then trigger a
 * level-up attempt. An attempt raises the level by one at most, then pays the rewards and opens
 * the popup. The level setter leaves saving to others, whereas the experience setter saves on each
 * call, so the order of the two matters.
 */
#include "progression/levels/UILevel.h"

#include <algorithm>

#include "core/GameAction.h"
#include "core/Logger.h"
#include "core/audio/AudioController.h"
#include "core/database/content/Item.h"
#include "core/database/content/NPC.h"
#include "core/save/UserPreferences.h"
#include "engine/text/Format.h"
#include "progression/levels/LevelLinks.h"

namespace Level {

namespace {

// Needs UserPreferences and its player record to exist before any call that reads the level or
// experience.
PlayerData& Player() { return *UserPreferences::Instance()->playerData(); }

}  // namespace

int UILevel::Level() const { return Player()._Level; }
void UILevel::Level(int value) { Player()._Level = value; }
int UILevel::Experience() const { return Player()._Experience; }

void UILevel::Experience(int value) {
  PlayerData& player = Player();
  // The whole experience is everything ever earned: gains count, a level-up's subtraction does not.
  if (value > player._Experience) player._WholeExperience += value - std::max(0, player._Experience);
  player._Experience = value;
  UserPreferences::Instance()->SavePlayerData();
}

void UILevel::Awake() { instance = this; }

void UILevel::Start() {
  SetupLevelText();
  SetupExperienceImageFill();
}

void UILevel::OnEnable() {
  GameAction::AddExperience.Add(this, &UILevel::OnAddExperience);
  GameAction::TryLevelUp.Add(this, &UILevel::TryLevelUp);
}

// Mirrors OnEnable, so a disabled display neither gains experience nor levels up from events.
void UILevel::OnDisable() {
  GameAction::AddExperience.Remove(this, &UILevel::OnAddExperience);
  GameAction::TryLevelUp.Remove(this, &UILevel::TryLevelUp);
}

std::string UILevel::LevelGlyphs(int level) {
  std::string text;
  // Level 7 gives one tag, sprite 7; level 23 gives sprite 2 followed by sprite 3.
  if (level >= 10 || level <= -10) text += engine::Format("<sprite={0}>", level / 10);
  text += engine::Format("<sprite={0}>", level % 10);
  return text;
}

float UILevel::Fill(int experience, int threshold) {
  if (threshold <= 0) {
    Logger::LogWarning("UILevel", "The next level needs " + std::to_string(threshold) + " experience; the bar shows empty");
    return 0.0f;
  }
  // Not capped here: 30 of 120 gives 0.25, and 150 of 120 gives 1.25.
  return static_cast<float>(experience) / static_cast<float>(threshold);
}

void UILevel::SetupLevelText() {
  if (_LevelText) _LevelText->SetText(LevelGlyphs(Level()));
}

void UILevel::SetupExperienceImageFill() {
  auto [exists, threshold, next] = PlayerLevels ? PlayerLevels->GetExperienceForNextLevel(Level(), Experience())
                                                : std::tuple<bool, int, const PlayerLevelParameters*>{false, -1, nullptr};
  if (exists) {
    _ExperienceForNextLevel = threshold;
    if (_LevelImage) _LevelImage->SetFillAmount(Fill(Experience(), threshold));
  } else {
    // Set once; a refresh of the display at the last level leaves the player file alone.
    if (Experience() != -1) Experience(-1);
    if (_LevelImage) _LevelImage->SetFillAmount(0);
    Logger::LogInfo(this, "Max level reached");
  }
}

void UILevel::SetupLevelVisuals() {
  SetupLevelText();
  SetupExperienceImageFill();
}

// With canLevelUp false, experience may stay above the threshold until a later TryLevelUp takes it
// off.
void UILevel::AddExperience(int experienceCount, bool canLevelUp) {
  Experience(Experience() + experienceCount);
  SetupLevelText();
  SetupExperienceImageFill();
  if (canLevelUp) TryLevelUp();
}

bool UILevel::CanLevelUp() const {
  return PlayerLevels && std::get<0>(PlayerLevels->GetExperienceForNextLevel(Level(), Experience()));
}

// Takes one threshold per call: 250 experience against 100 leaves 150, and another request is
// needed for the following level. The returned parameters were looked up before the level rose, so
// they describe the level just reached.
std::tuple<bool, const PlayerLevelParameters*> UILevel::CheckLevelUp() {
  if (!PlayerLevels) return {false, nullptr};
  auto [exists, threshold, next] = PlayerLevels->GetExperienceForNextLevel(Level(), Experience());
  if (_LevelImage && exists) _LevelImage->SetFillAmount(Fill(Experience(), threshold));
  if (!exists || Experience() < threshold) return {false, nullptr};
  // The level goes first because the experience setter below writes the file; the other order
  // would save the reduced experience with the old level.
  Level(Level() + 1);
  Experience(Experience() - threshold);
  if (AudioController* audio = AudioController::instance()) audio->UseSound(_LevelUpSound);
  LevelLinks::Current().onLevelUp(Level());
  return {true, next};
}

void UILevel::TryLevelUp() {
  auto [levelledUp, next] = CheckLevelUp();
  // Refreshed even when no level was gained; after a level-up this replaces the fill measured
  // against the old threshold.
  SetupLevelText();
  SetupExperienceImageFill();
  if (!levelledUp) return;
  UserPreferences::Instance()->SavePlayerData();
  // Level() is already the new level here, so the rewards paid and shown belong to the level
  // reached.
  AddRewardByLevel(Level());
  ShowLevelUpPopup(next);
  GameAction::OnLevelUpPopupShowHide.Invoke(true);
}

void UILevel::AddRewardByLevel(int level) {
  if (!PlayerLevels) return;
  UserPreferences& prefs = *UserPreferences::Instance();
  for (const Rewards::Reward& reward : PlayerLevels->GetLevelRewards(level)) {
    if (reward.Type() != Rewards::RewardType::ITEM) {
      Logger::LogError(this, "No other player level rewards are managable!");
      // A reward that cannot be paid is logged and passed over, so the remaining ones are still
      // paid.
      continue;
    }
    if (!reward.ItemToGive()) {
      Logger::LogWarning(this, "A reward of level " + std::to_string(level) + " names no item; it is skipped");
      continue;
    }
    if (auto spawner = prefs.spawnerData()) spawner->AddItem(reward.ItemToGive(), true);
  }
  auto [levelsNpc, npc] = PlayerLevels->IsLevelingNPCOnThisLevel(Level());
  if (!levelsNpc) return;
  auto npcData = prefs.npcData();
  // The event goes out only once the character's own record accepted the level-up; otherwise an
  // error is logged.
  if (npc && npcData && npcData->LevelUPNPC(npc))
    GameAction::NPCLeveledUp.Invoke(npc);
  else
    Logger::LogError(this, "NPC not leveled up!");
}

void UILevel::ShowLevelUpPopup(const PlayerLevelParameters* nextLevelParamters) {
  LevelLinks::Current().showLevelUpPopup(
      PlayerLevels ? PlayerLevels->GetLevelRewards(Level()) : std::vector<Rewards::Reward>{}, nextLevelParamters);
}

}  // namespace Level
