/*
 * Reacts to the two claims of a finished level and closes the popup. Once both are made,
 * CloseRoutine waits and raises closePanelEvent, which the popup's builder ties to ClosePopup, as
 * it does the next button. ClosePopup requests the next level and destroys the popup.
 */
#include "minigames/candy/levelpass/BattlePassLevelUpPopup.h"

#include "core/database/content/HalloweenMiniGameSettings.h"
#include "engine/core/GameObject.h"
#include "minigames/candy/CandyGame.h"
#include "minigames/candy/HalloweenMinigame.h"

namespace Game::MiniGame::Halloween::BattlePass {

void BattlePassLevelUpPopup::Start() {
  if (const HalloweenMiniGameSettings* settings = CandyGame::Settings()) CandyGame::PlaySound(settings->levelUpAudioClip);
}

void BattlePassLevelUpPopup::OnBasicClaimed() {
  _basicClaimed = true;
  // Only the later claim finds the other flag set, so the routine starts once, whichever comes
  // first.
  if (_premiumClaimed) StartRoutine(CloseRoutine(kCloseDelay));
}

void BattlePassLevelUpPopup::OnPremiumClaimed() {
  _premiumClaimed = true;
  if (_basicClaimed) StartRoutine(CloseRoutine(kCloseDelay));
}

engine::Routine BattlePassLevelUpPopup::CloseRoutine(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  closePanelEvent.Invoke();
}

void BattlePassLevelUpPopup::ClosePopup() {
  // The close button and the popup's own close may both come; the next level loads once.
  if (closing_) return;
  closing_ = true;
  if (HalloweenMinigame* screen = HalloweenMinigame::Instance.get()) screen->StartLoadNextLevel();
  engine::Object::Destroy(gameObject());
}

}  // namespace Game::MiniGame::Halloween::BattlePass
