/*
 * Keeps two armed reminders, a flag for coming back and an optional time for full energy, and
 * turns them into scheduled notifications when the game goes to the background. Pause and focus
 * notices are merged into one background state, and only a change of that state cancels or
 * schedules anything. Scheduling uses an arming up, so the reminder must be armed again before it
 * can appear a second time. The player's switch is read at the moment of scheduling.
 */
#include "shop/NotificationController.h"

#include "core/Logger.h"
#include "core/localization/Localization.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/ContentAssetIds.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/sdk/LocalNotifications.h"
#include "engine/text/Format.h"
#include "engine/time/TimeSpan.h"

void NotificationController::Awake() {
  engine::Object::DontDestroyOnLoad(gameObject());
  CancelAllNotifications();
  engine::LocalNotificationService& service = engine::Notifications();
  // Asked once per start; the answer is not awaited.
  if (!service.HasPermission(kPostPermission)) service.RequestPermission(kPostPermission);
}

void NotificationController::Start() {
  // The id has to match the one given to SendNotification, since Android 8 and later drop a
  // notification whose channel is not registered.
  engine::NotificationChannel channel;
  channel.id = CHANNELID;
  channel.name = "CHANNEL";
  channel.description = "Generic notifications";
  channel.importance = engine::NotificationImportance::High;
  channel.enableLights = true;
  channel.enableVibration = true;
  channel.canBypassDnd = false;
  channel.canShowBadge = false;
  channel.lockScreenVisibility = engine::LockScreenVisibility::Private;
  engine::Notifications().RegisterChannel(channel);
}

// Uses the same device clock that the fire times are computed from.
void NotificationController::Update() { engine::Notifications().PostDue(engine::DateTime::Now()); }

// A window that loses its focus and is then minimised sends two notices; the game went to the
// background once, so the reminders are scheduled once and not cancelled by the second notice.
void NotificationController::OnApplicationPause(bool paused) {
  paused_ = paused;
  OnBackground(paused_ || unfocused_);
}

// Coming back needs both notices: a window that is restored but still without focus counts as
// background until the focus returns.
void NotificationController::OnApplicationFocus(bool focused) {
  unfocused_ = !focused;
  OnBackground(paused_ || unfocused_);
}

void NotificationController::OnBackground(bool background) {
  // Losing focus makes the state true; the pause notice that follows computes true again and stops
  // here, so the reminders just scheduled survive.
  if (background == inBackground_) return;
  inBackground_ = background;
  // Runs on both changes: on return it removes what is pending, and on leaving it makes sure the
  // new schedule starts empty.
  CancelAllNotifications();
  // With the switch off the reminders stay armed, so they can still be scheduled on a later trip
  // to the background.
  if (!background || !ShowNotifications()) return;
  if (_nextEnergyNotification) DoSendEnergyNotification();
  if (_shouldSendBackToGameNotification) DoSendBackToGameNotification();
}

void NotificationController::InitBackToGameNotification() { _shouldSendBackToGameNotification = true; }

void NotificationController::SendFullEnergyNotification(int seconds) {
  _nextEnergyNotification = engine::DateTime::Now() + engine::TimeSpan::FromSeconds(seconds);
}

// Only disarms; a notification already handed to the service stays until CancelAllNotifications.
void NotificationController::CancelFullEnergyNotificationSending() { _nextEnergyNotification.reset(); }

void NotificationController::CancelAllNotifications() {
  Logger::LogInfo(this, "CancelAllNotifications");
  engine::Notifications().CancelAllNotifications();
}

void NotificationController::DoSendEnergyNotification() {
  // The caller must have checked that a time is set, as reading an empty optional is undefined.
  const engine::DateTime when = *_nextEnergyNotification;
  Logger::LogInfo(this, engine::Format("NEW ENERGY NOTIFICATION: {0}", when.ToString()));
  engine::LocalNotification notification;
  notification.title = Localization::GetTranslation(textEnergyTitleKey);
  notification.text = Localization::GetTranslation(textEnergyTextKey);
  notification.fireTime = when;
  engine::Notifications().SendNotification(notification, CHANNELID);
  _nextEnergyNotification.reset();
}

void NotificationController::DoSendBackToGameNotification() {
  const std::vector<int>& minutes = LoadedTuning().BackToGameNotificationTimes();
  // Exactly three delays are used and further ones are ignored. The key lists must not be empty
  // because a random entry is read from each.
  if (minutes.size() < 3 || titlesBackToGameKeys.empty() || textBackToGameKeys.empty()) {
    Logger::LogError(this, "The back-to-game reminders need three delays in the tuning and at least one title and text key");
  } else {
    auto& random = engine::Engine::Current().random;
    for (int i = 0; i < 3; ++i) {
      // Title and text are drawn separately, so the first title can appear with the third text,
      // and two of the three reminders can be alike.
      const std::string& title = titlesBackToGameKeys[random.Range(0, static_cast<int>(titlesBackToGameKeys.size()))];
      const std::string& text = textBackToGameKeys[random.Range(0, static_cast<int>(textBackToGameKeys.size()))];
      SendBackToGameNotification(minutes[static_cast<std::size_t>(i)], title, text);
    }
  }
  // Cleared after the error too, so unusable tuning is logged once per arming and not on every
  // trip to the background.
  _shouldSendBackToGameNotification = false;
}

void NotificationController::SendBackToGameNotification(int minutesToAdd, const std::string& titleKey,
                                                        const std::string& textKey) {
  if (!ShowNotifications()) return;
  engine::LocalNotification notification;
  notification.title = Localization::GetTranslation(titleKey);
  notification.text = Localization::GetTranslation(textKey);
  // Each delay counts from now, not from the previous reminder: delays of 60 and 120 fire one and
  // two hours after the game was left.
  notification.fireTime = engine::DateTime::Now() + engine::TimeSpan::FromMinutes(minutesToAdd);
  engine::Notifications().SendNotification(notification, CHANNELID);
}

// Without preferences notifications count as switched on.
bool NotificationController::ShowNotifications() {
  auto* prefs = UserPreferences::Instance();
  return !prefs || prefs->playerData()->_ShowNotifications;
}
