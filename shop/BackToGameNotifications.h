#pragma once
// BackToGameNotifications: the back-to-game reminders of the notification controller. Until the
// reminders arrive it only notes that they are to be planned.
#include "core/Singleton.h"
#include "progression/StandInCalls.h"

class BackToGameNotifications : public Singleton<BackToGameNotifications> {
 public:
  void InitBackToGameNotification() {
    planned_ = true;
    StandInCalls::Note("NotificationController.InitBackToGameNotification");
  }
  bool planned() const { return planned_; }

 private:
  bool planned_ = false;
};
