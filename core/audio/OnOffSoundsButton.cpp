#include "core/audio/OnOffSoundsButton.h"

#include "core/audio/AudioController.h"
#include "core/audio/SoundSettings.h"

void OnOffSoundsButton::Awake() {
  const bool on = SoundSettings::GetSoundStatus(soundType);
  if (auto* shown = onSettings.get()) shown->SetActive(on);
  if (auto* shown = offSettings.get()) shown->SetActive(!on);
}

void OnOffSoundsButton::OnClick() {
  AudioController* controller = AudioController::instance();
  if (controller) {
    controller->ChangeSoundStatus(soundType);
  } else if (auto record = SoundSettings::Record()) {
    // No player yet: the switch is still kept, and the controller applies it when it starts.
    record->ChangeSoundStatus(soundType);
  }
  if (SoundSettings::GetSoundStatus(soundType)) {
    OffButtonClicked.Invoke();
  } else {
    OnButtonClicked.Invoke();
  }
  if (controller) controller->UseSound(clickOnOffBtnSettingsSound);
}
