#pragma once
// The template keys of the reward popups and of one level-up reward item.
namespace UI::RewardPopupTemplates {

inline constexpr const char* QuestReward = "UIPopupQuestReward";
inline constexpr const char* LevelUp = "UIPopupPlayerLevelUp";
inline constexpr const char* LevelUpRewardItem = "UIPopupPlayerLevelUp_RewardItem";

}  // namespace UI::RewardPopupTemplates
