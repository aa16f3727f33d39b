/*
 * Runs a hint's life: Start announces it, Hide only fires HideEvents, and Close destroys the
 * object. Whoever builds the popup must therefore connect HideEvents to Close.
 */
#include "screens/popups/UIHintPopups.h"

#include "core/save/UserPreferences.h"
#include "engine/core/GameObject.h"
#include "shop/AnalyticsController.h"

namespace UI {

void UIHintPopup::Start() {
  ShowEvents.Invoke();
  // The three hints report under one event.
  if (auto* analytics = AnalyticsController::Instance()) analytics->OnWandTutorialShown();
}

void UIHintPopup::Hide() { HideEvents.Invoke(); }

void UIHintPopup::Close() { engine::Object::Destroy(gameObject()); }

void UIBombTutorialPopUp::Close() {
  // Set before the base Close, which destroys this popup's object.
  if (auto* prefs = UserPreferences::Instance()) prefs->playerData()->_BombTutorialShown = true;
  UIHintPopup::Close();
}

}  // namespace UI
