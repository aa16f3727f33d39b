#pragma once
// The kinds of the reward popups, their one-way closing state and the two kinds of reward item a
// level-up popup can show.

namespace UI {

enum class PopupType : int { QUEST_REWARD = 0, PLAYER_GET_LEVEL = 1 };
enum class PopupState : int { NONE = 0, CLOSING = 1 };
enum class LevelRewardPopupType : int { CURRENCY_CHEST = 0, NPC_LEVELING_UP = 1 };

}  // namespace UI
