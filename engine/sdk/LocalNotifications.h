#pragma once
// Local notifications as the game sees them: channels, notifications with a fire time, cancel
// everything, and the runtime permission to post. The Linux stand-in records and logs what
// would be scheduled and when; while the game still runs (in the background), a notification
// whose time has come is posted through the desktop's notification service when it was given one.
#include <memory>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"

namespace engine {

enum class NotificationImportance : int { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };
enum class LockScreenVisibility : int { Secret = -1, Private = 0, Public = 1 };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
  bool enableLights = false;
  bool enableVibration = false;
  bool canBypassDnd = false;
  bool canShowBadge = true;
  LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Public;
  std::string group;
  std::vector<long> vibrationPattern;
};

struct LocalNotification {
  std::string title;
  std::string text;
  DateTime fireTime;  // the device's local time
};

struct ScheduledNotification {
  int id = 0;
  std::string channelId;
  LocalNotification notification;
};

// The desktop's own notification popups.
class DesktopNotifier {
 public:
  virtual ~DesktopNotifier() = default;
  // Shows one at once; never blocks the caller and never fails it.
  virtual void Show(const std::string& title, const std::string& text) = 0;
};

class LocalNotificationService {
 public:
  virtual ~LocalNotificationService() = default;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Schedules `notification` on the channel; gives its id.
  virtual int SendNotification(const LocalNotification& notification, const std::string& channelId) = 0;
  // Drops everything scheduled and not yet posted.
  virtual void CancelAllNotifications() = 0;
  virtual bool HasPermission(const std::string& permission) const = 0;
  // Asks for the permission; the answer comes later (it is not awaited).
  virtual void RequestPermission(const std::string& permission) = 0;
  // Called every frame while the game runs: posts what has fallen due by `localNow`.
  virtual void PostDue(DateTime localNow) = 0;
};

class LinuxNotifications : public LocalNotificationService {
 public:
  // The desktop has no runtime permission; a test can take it away.
  bool permissionGranted = true;
  // Where due notifications go; none: they are only logged.
  std::shared_ptr<DesktopNotifier> desktop;

  void RegisterChannel(const NotificationChannel& channel) override;
  int SendNotification(const LocalNotification& notification, const std::string& channelId) override;
  void CancelAllNotifications() override;
  bool HasPermission(const std::string& permission) const override;
  void RequestPermission(const std::string& permission) override;
  void PostDue(DateTime localNow) override;

  const std::vector<NotificationChannel>& channels() const { return channels_; }
  // Scheduled and neither posted nor cancelled, in the order they were sent.
  const std::vector<ScheduledNotification>& scheduled() const { return scheduled_; }
  // Posted because they fell due while the game ran.
  const std::vector<ScheduledNotification>& posted() const { return posted_; }
  int cancelCount() const { return cancels_; }
  const std::vector<std::string>& permissionRequests() const { return permissionRequests_; }

 private:
  std::vector<NotificationChannel> channels_;
  std::vector<ScheduledNotification> scheduled_;
  std::vector<ScheduledNotification> posted_;
  std::vector<std::string> permissionRequests_;
  int nextId_ = 1;
  int cancels_ = 0;
};

// The current engine's notification service; the Linux stand-in until another is installed.
LocalNotificationService& Notifications();
void SetNotifications(std::shared_ptr<LocalNotificationService> service);

}  // namespace engine
