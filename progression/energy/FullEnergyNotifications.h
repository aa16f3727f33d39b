#pragma once
// How the energy rules reach the energy-full reminder of the notification controller, which
// lives in the shop library and fills these when the game is assembled. Empty: no reminder.
#include <functional>

#include "engine/core/Engine.h"

namespace GamePlay::Energy {

struct FullEnergyNotifications {
  // NotificationController.SendFullEnergyNotification: remind the player in `seconds`.
  std::function<void(int seconds)> send;
  // NotificationController.CancelFullEnergyNotificationSending.
  std::function<void()> cancel;

  static FullEnergyNotifications& Get() { return engine::Engine::Current().Service<FullEnergyNotifications>(); }
};

}  // namespace GamePlay::Energy
