#pragma once
// How the energy rules reach the energy-full reminder of the notification controller, which
// lives in the shop library and fills these when the game is assembled. Empty: no reminder (and
// the assembled game says so).
#include "core/links/Link.h"
#include "engine/core/Engine.h"

namespace GamePlay::Energy {

struct FullEnergyNotifications {
  // NotificationController.SendFullEnergyNotification: remind the player in `seconds`.
  Link<void(int seconds)> send{"FullEnergyNotifications.send"};
  // NotificationController.CancelFullEnergyNotificationSending.
  Link<void()> cancel{"FullEnergyNotifications.cancel"};

  static FullEnergyNotifications& Get() { return engine::Engine::Current().Service<FullEnergyNotifications>(); }

  template <class V>
  void ForEachLink(V&& visit) const {
    visit(send);
    visit(cancel);
  }
};

}  // namespace GamePlay::Energy
