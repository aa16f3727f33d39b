#pragma once
// NotificationController: the game's local notifications. For now it keeps only the energy-full
// reminder: the device time at which it would be posted, replaced by every new plan.
#include <optional>

#include "core/Singleton.h"
#include "engine/time/DateTime.h"

class NotificationController : public Singleton<NotificationController> {
 public:
  // Plans the energy-full reminder `seconds` from the device's current time.
  void SendFullEnergyNotification(int seconds);
  void CancelFullEnergyNotificationSending();

  const std::optional<engine::DateTime>& fullEnergyNotificationTime() const { return fullEnergyNotificationTime_; }

  // Marks the back-to-game reminders as to be planned (the game room does so once it is set up).
  void InitBackToGameNotification() { _initBackToGameNotification = true; }
  bool backToGameNotificationInitialized() const { return _initBackToGameNotification; }

 private:
  std::optional<engine::DateTime> fullEnergyNotificationTime_;
  bool _initBackToGameNotification = false;
};
