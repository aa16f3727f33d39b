#pragma once
// NotificationController: the game's local notifications - a reminder when energy will be full
// and three reminders to come back. Nothing is scheduled while the game is in front: when it goes
// to the background (its window loses focus or is minimised) the armed reminders are scheduled,
// and when it comes back everything scheduled is cancelled. Each arming gives at most one
// schedule: the back-to-game reminders are armed by the game room's set-up and the settings
// switch, the energy reminder by every change of energy below the maximum.
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/time/DateTime.h"

class NotificationController : public Singleton<NotificationController> {
 public:
  static constexpr const char* CHANNELID = "PLAYER";
  static constexpr const char* kPostPermission = "android.permission.POST_NOTIFICATIONS";

  // Localisation keys of the reminders' titles and texts.
  std::vector<std::string> titlesBackToGameKeys{"NOTIFICATION_BACK_TITLE_1", "NOTIFICATION_BACK_TITLE_2",
                                                "NOTIFICATION_BACK_TITLE_3"};
  std::vector<std::string> textBackToGameKeys{"NOTIFICATION_BACK_TEXT_1", "NOTIFICATION_BACK_TEXT_2",
                                              "NOTIFICATION_BACK_TEXT_3"};
  std::string textEnergyTitleKey = "NOTIFICATION_ENERGY_TITLE";
  std::string textEnergyTextKey = "NOTIFICATION_ENERGY_TEXT";

  // Keeps the object across scenes, cancels what an earlier run scheduled and asks for the
  // permission to post when it is not granted.
  void Awake() override;
  // Registers the game's channel.
  void Start() override;
  // Posts what falls due while the game still runs in the background.
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

  // Arms the back-to-game reminders for the next time the game goes to the background.
  void InitBackToGameNotification();
  // Arms the energy reminder for the device's time now plus `seconds` (replacing an earlier one).
  void SendFullEnergyNotification(int seconds);
  void CancelFullEnergyNotificationSending();
  void CancelAllNotifications();

  bool _shouldSendBackToGameNotification = false;
  // When energy will be full (device local time); none while no energy reminder is armed.
  std::optional<engine::DateTime> _nextEnergyNotification;

  const std::optional<engine::DateTime>& fullEnergyNotificationTime() const { return _nextEnergyNotification; }
  bool backToGameNotificationInitialized() const { return _shouldSendBackToGameNotification; }

 private:
  // The game went to the background (true) or came back (false).
  void OnBackground(bool background);
  void DoSendEnergyNotification();
  void DoSendBackToGameNotification();
  void SendBackToGameNotification(int minutesToAdd, const std::string& titleKey, const std::string& textKey);
  static bool ShowNotifications();

  bool paused_ = false;
  bool unfocused_ = false;
  bool inBackground_ = false;
};
