/*
 * Splits closing in two: Close plays the animation if one is set, and DestroyMe, run at its end or
 * directly, opens the follow-up and removes the popup.
 */
#include "progression/skins/UI_AllLevelsCompletedPopUp.h"

#include "engine/core/GameObject.h"
#include "progression/skins/AllLevelsCompletedManager.h"

void UI_AllLevelsCompletedPopUp::Close() {
  if (playCloseAnimation)
    playCloseAnimation();
  else
    DestroyMe();
}

void UI_AllLevelsCompletedPopUp::DestroyMe() {
  auto* skins = AllLevelsCompletedManager::Instance();
  if (skins && !skins->IsPlayerContainsExtraSkin()) {
    skins->ShowSkinPopUp();
    skins->ShowSkinProgress();
  }
  engine::Object::Destroy(gameObject());
}
