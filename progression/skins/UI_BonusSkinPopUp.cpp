/*
 * Shows either the progress percentage or the unlocked skin, chosen once in Setup after
 * TimeManager reports a valid time. Without a TimeManager or an AllLevelsCompletedManager the
 * popup stays as it was built.
 */
#include "progression/skins/UI_BonusSkinPopUp.h"

#include <cmath>

#include "core/database/content/NPCSkins.h"
#include "core/time/TimeManager.h"
#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "progression/skins/AllLevelsCompletedManager.h"

void UI_BonusSkinPopUp::Start() {
  if (!TimeManager::Instance) return;
  // The callback can run after the popup is gone, so it holds a Ref it can test instead of a bare
  // pointer.
  engine::Ref<UI_BonusSkinPopUp> self(this);
  TimeManager::Instance->DoWithValidTime([self] {
    if (self) self->Setup();
  });
}

void UI_BonusSkinPopUp::Setup() {
  auto* skins = AllLevelsCompletedManager::Instance();
  if (!skins) return;
  const float p = skins->GetSkinProgressPercent();
  const bool unlocked = p >= 100.0f;
  if (_skinPercentProgress) _skinPercentProgress->gameObject()->SetActive(!unlocked);
  if (_skinUnlockedTexts) _skinUnlockedTexts->gameObject()->SetActive(unlocked);
  if (_unlockSkinTexts) _unlockSkinTexts->gameObject()->SetActive(!unlocked);
  if (unlocked) {
    const NPCSkins* skin = skins->UnlockExtraSkin();
    if (skin && _skinImage) _skinImage->SetSprite(skin->BonusSkinSprite());
  } else if (_skinPercentProgress) {
    // Rounded down, so 99.9 reads as 99% and the text cannot claim 100% while the skin is still
    // locked.
    _skinPercentProgress->SetTextAndOutline(engine::Format("{0}%", static_cast<int>(std::floor(p))));
  }
}

void UI_BonusSkinPopUp::Close() {
  if (playCloseAnimation)
    playCloseAnimation();
  else
    DestroyMe();
}

void UI_BonusSkinPopUp::DestroyMe() { engine::Object::Destroy(gameObject()); }
