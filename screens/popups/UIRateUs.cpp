/*
 * Announces the prompt on opening and closing, and delays its destruction so that the out
 * animation can play; rating ends in the same Close.
 */
#include "screens/popups/UIRateUs.h"

#include "core/GameAction.h"
#include "core/save/UserPreferences.h"
#include "engine/core/GameObject.h"

namespace UI {

void UIRateUs::Start() {
  ShowEvents.Invoke();
  GameAction::OnRateUsPopupShowHide.Invoke(true);
}

void UIRateUs::Close() {
  if (animator) animator->Play(kOutState);
  StartRoutine(DestroyAfterOut());
  GameAction::OnRateUsPopupShowHide.Invoke(false);
  HideEvents.Invoke();
}

engine::Routine UIRateUs::DestroyAfterOut() {
  co_await engine::WaitForSeconds(kCloseSeconds);
  engine::Object::Destroy(gameObject());
}

void UIRateUs::GoToRateURL() {
  if (auto* prefs = UserPreferences::Instance()) {
    prefs->playerData()->_rateUsPanelGameRated = true;
    // Saved at once, because opening the store may send the game to the background.
    prefs->SavePlayerData();
  }
  PopupLinks::Open(storeLink);
  Close();
}

}  // namespace UI
