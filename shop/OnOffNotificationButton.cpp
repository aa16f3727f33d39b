/*
 * Shows and flips the player's notification switch. A click stores the new value first, then
 * raises the matching event and plays the sound, and last brings the notification controller into
 * line, so listeners already read the new setting.
 */
#include "shop/OnOffNotificationButton.h"

#include "core/audio/AudioController.h"
#include "core/save/UserPreferences.h"
#include "progression/energy/EnergyManager.h"
#include "shop/NotificationController.h"

void OnOffNotificationButton::Awake() {
  auto* prefs = UserPreferences::Instance();
  // Same default as the notification controller: on when there are no preferences.
  const bool on = !prefs || prefs->playerData()->_ShowNotifications;
  if (auto* look = onSettings.get()) look->SetActive(on);
  if (auto* look = offSettings.get()) look->SetActive(!on);
}

void OnOffNotificationButton::OnClick() {
  auto* prefs = UserPreferences::Instance();
  if (!prefs) return;
  PlayerData& player = *prefs->playerData();
  player._ShowNotifications = !player._ShowNotifications;
  // The switch is the player's choice: it reaches the file now, not with some later write.
  prefs->SavePlayerData();
  const bool on = player._ShowNotifications;
  if (on)
    OffButtonClicked.Invoke();
  else
    OnButtonClicked.Invoke();
  if (auto* audio = AudioController::instance()) audio->UseSound(clickOnOffBtnSettingsSound);
  auto* notifications = NotificationController::Instance();
  if (!notifications) return;
  if (!on) {
    notifications->CancelAllNotifications();
    return;
  }
  notifications->InitBackToGameNotification();
  // Scheduling uses up the energy reminder's time, so each energy manager is asked to supply it
  // again.
  for (auto* energy : engine::FindObjectsOfType<GamePlay::Energy::EnergyManager>()) energy->TryAddFullEnergyNotification();
}
