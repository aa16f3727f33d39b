/*
 * Keeps the button's sprites and its alert mark in step with the state of the daily quests.
 * Nothing is polled: each RefreshDailyUI event reads the manager afresh and redraws both.
 */
#include "screens/daily/DailyQuestButtonSpriteSwapper.h"

#include "core/GameAction.h"
#include "engine/ui/Image.h"
#include "shop/daily/DailyQuestManager.h"

namespace Quests {

void DailyQuestButtonSpriteSwapper::Awake() {
  _btn = GetComponent<engine::Button>();
  GameAction::RefreshDailyUI.Add(this, &DailyQuestButtonSpriteSwapper::OnDailyUIRefresh);
}

void DailyQuestButtonSpriteSwapper::OnDestroy() {
  GameAction::RefreshDailyUI.Remove(this, &DailyQuestButtonSpriteSwapper::OnDailyUIRefresh);
}

void DailyQuestButtonSpriteSwapper::OnDailyUIRefresh() {
  // Asked before Instance, as the event may still arrive while the application shuts down.
  if (DailyQuestManager::applicationIsQuitting()) return;
  DailyQuestManager* manager = DailyQuestManager::Instance();
  if (!manager) return;
  Swap(manager->allDailiesDone);
  const DailyQuestSaveData* record = manager->Record();
  const bool bonusTaken = record && record->allCompletedRewardClaimed;
  // Once the all-done reward is taken the mark stays hidden whatever the other two flags say; a
  // missing record counts as not taken.
  if (_alertIcon) _alertIcon->SetActive((manager->dailyRewardAvailable || manager->allDailiesDone) && !bonusTaken);
}

void DailyQuestButtonSpriteSwapper::Swap(bool claimed) {
  if (!_btn) return;
  if (auto* image = _btn->GetComponent<engine::Image>()) image->SetSprite(claimed ? _claimed : _normal);
  // Changed on a copy and written back, so the sprites not named here keep their values.
  engine::SpriteState state = _btn->spriteState();
  state.pressedSprite = claimed ? _claimedPressed : _normalPressed;
  state.disabledSprite = claimed ? _claimedDisabled : _normalDisabled;
  _btn->SetSpriteState(state);
}

}  // namespace Quests
