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

 private:
  std::optional<engine::DateTime> fullEnergyNotificationTime_;
};
