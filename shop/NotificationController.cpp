#include "shop/NotificationController.h"

#include "engine/time/TimeSpan.h"

void NotificationController::SendFullEnergyNotification(int seconds) {
  fullEnergyNotificationTime_ = engine::DateTime::UtcNow() + engine::TimeSpan::FromSeconds(seconds);
}

void NotificationController::CancelFullEnergyNotificationSending() { fullEnergyNotificationTime_.reset(); }
