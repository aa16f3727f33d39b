/*
 * Keeps scheduled notifications in memory until they fall due, then passes them to the desktop
 * notifier if one is set. No timer runs here: an entry waits until PostDue is called with a time
 * that has reached its fire time. The service in use belongs to the current engine and can be
 * swapped through SetNotifications.
 */
#include "engine/sdk/LocalNotifications.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

namespace {

struct NotificationsHolder {
  std::shared_ptr<LocalNotificationService> service = std::make_shared<LinuxNotifications>();
};

std::string When(const DateTime& time) { return time.ToString("yyyy-MM-dd HH:mm:ss"); }

}  // namespace

// Registering an id again replaces the earlier channel instead of adding a second one.
void LinuxNotifications::RegisterChannel(const NotificationChannel& channel) {
  std::erase_if(channels_, [&](const NotificationChannel& c) { return c.id == channel.id; });
  channels_.push_back(channel);
  Log::Info("Notification channel \"" + channel.id + "\" (" + channel.name + ": " + channel.description + ") registered");
}

// An unknown channel only causes a warning; the notification is scheduled all the same.
int LinuxNotifications::SendNotification(const LocalNotification& notification, const std::string& channelId) {
  const bool known = std::any_of(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channelId; });
  if (!known) Log::Warning("Notification sent on the unregistered channel \"" + channelId + "\"");
  ScheduledNotification entry{nextId_++, channelId, notification};
  scheduled_.push_back(entry);
  Log::Info("Notification " + std::to_string(entry.id) + " scheduled for " + When(notification.fireTime) + " on \"" +
            channelId + "\": " + notification.title + " - " + notification.text);
  return entry.id;
}

void LinuxNotifications::CancelAllNotifications() {
  ++cancels_;
  if (!scheduled_.empty()) Log::Info("Cancelled " + std::to_string(scheduled_.size()) + " scheduled notifications");
  scheduled_.clear();
}

bool LinuxNotifications::HasPermission(const std::string&) const { return permissionGranted; }

void LinuxNotifications::RequestPermission(const std::string& permission) {
  permissionRequests_.push_back(permission);
  Log::Info("Notification permission " + permission + " requested");
}

// Takes the due entries off the schedule first, then handles them in list order, not by fire time.
// With entries at 10:00 and 10:05, a call at 10:00 takes the first, since equal counts as due, and
// keeps the second.
void LinuxNotifications::PostDue(DateTime localNow) {
  if (scheduled_.empty()) return;
  std::vector<ScheduledNotification> due;
  std::erase_if(scheduled_, [&](const ScheduledNotification& n) {
    if (n.notification.fireTime > localNow) return false;
    due.push_back(n);
    return true;
  });
  for (ScheduledNotification& n : due) {
    // The entry has already left the schedule, so without permission it is dropped, not tried
    // again later.
    if (!permissionGranted) {
      Log::Info("Notification " + std::to_string(n.id) + " fell due but may not be shown (no permission)");
      continue;
    }
    Log::Info("Notification " + std::to_string(n.id) + " is due: " + n.notification.title + " - " + n.notification.text);
    if (desktop) desktop->Show(n.notification.title, n.notification.text);
    posted_.push_back(std::move(n));
  }
}

LocalNotificationService& Notifications() { return *Engine::Current().Service<NotificationsHolder>().service; }

void SetNotifications(std::shared_ptr<LocalNotificationService> service) {
  // Null is ignored, so Notifications always has a service to dereference.
  if (service) Engine::Current().Service<NotificationsHolder>().service = std::move(service);
}

}  // namespace engine
