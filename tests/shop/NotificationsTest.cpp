#include "shop/NotificationController.h"

#include <gtest/gtest.h>

#include "core/database/GameData.h"
#include "core/localization/Localization.h"
#include "core/save/UserPreferences.h"
#include "engine/sdk/LocalNotifications.h"
#include "shop/OnOffNotificationButton.h"
#include "tests/support/SavedFiles.h"
#include "tests/support/TestEngine.h"

namespace {

struct ShownOnDesktop : engine::DesktopNotifier {
  std::vector<std::string> shown;
  void Show(const std::string& title, const std::string&) override { shown.push_back(title); }
};

// The shipped tuning (reminders 240, 720 and 1440 minutes after the pause), a device on UTC.
struct Notifications : ::testing::Test {
  testsupport::TestEngine t;
  engine::LinuxNotifications* service = nullptr;
  NotificationController* controller = nullptr;

  Notifications() {
    t->settings.Set("device.utcOffsetMinutes", 0);
    GameData::Instance();
    auto linux = std::make_shared<engine::LinuxNotifications>();
    service = linux.get();
    engine::SetNotifications(linux);
    controller = NotificationController::Instance();
    t.Step();
  }
  void Pause(bool paused) {
    t->NotifyPause(paused);
    t.Step();
  }
  void Focus(bool focused) {
    t->NotifyFocus(focused);
    t.Step();
  }
  std::vector<std::string> Titles() const {
    std::vector<std::string> out;
    for (const auto& n : service->scheduled()) out.push_back(n.notification.title);
    return out;
  }
  static engine::DateTime At(int hour, int minute) { return engine::DateTime(2026, 6, 1, hour, minute, 0); }
};

TEST_F(Notifications, TheChannelIsRegisteredAsTheGameDescribesIt) {
  ASSERT_EQ(service->channels().size(), 1u);
  const engine::NotificationChannel& c = service->channels()[0];
  EXPECT_EQ(c.id, "PLAYER");
  EXPECT_EQ(c.name, "CHANNEL");
  EXPECT_EQ(c.description, "Generic notifications");
  EXPECT_EQ(c.importance, engine::NotificationImportance::High);
  EXPECT_TRUE(c.enableLights && c.enableVibration);
  EXPECT_FALSE(c.canBypassDnd || c.canShowBadge);
  EXPECT_EQ(c.lockScreenVisibility, engine::LockScreenVisibility::Private);
  EXPECT_TRUE(t.log().Contains("[(singleton) NotificationController]CancelAllNotifications"));
  EXPECT_TRUE(service->permissionRequests().empty()) << "the desktop grants it";
}

TEST_F(Notifications, GoingToTheBackgroundSchedulesWhatIsArmedOnceAndComingBackCancelsIt) {
  // 17 of 20 energy with 300 s a unit, armed at 12:00: full at 12:15.
  controller->SendFullEnergyNotification(3 * 300);
  controller->InitBackToGameNotification();
  const engine::DateTime armed = engine::DateTime::Now();
  Pause(true);
  const auto& scheduled = service->scheduled();
  ASSERT_EQ(scheduled.size(), 4u);
  EXPECT_EQ(scheduled[0].notification.title, Localization::GetTranslation("NOTIFICATION_ENERGY_TITLE"));
  EXPECT_EQ(scheduled[0].notification.text, Localization::GetTranslation("NOTIFICATION_ENERGY_TEXT"));
  EXPECT_EQ(scheduled[0].notification.fireTime, armed + engine::TimeSpan::FromMinutes(15));
  EXPECT_EQ(scheduled[0].notification.fireTime.Hour(), 12);
  EXPECT_EQ(scheduled[0].notification.fireTime.Minute(), 15);
  const int minutes[] = {240, 720, 1440};
  for (int i = 0; i < 3; ++i) {
    const auto& n = scheduled[static_cast<std::size_t>(i) + 1];
    EXPECT_EQ(n.channelId, "PLAYER");
    EXPECT_NEAR((n.notification.fireTime - engine::DateTime::Now()).TotalMinutes(), minutes[i], 0.01);
    EXPECT_EQ(n.notification.title.find("CANT FIND TRANSLATION"), std::string::npos);
  }
  EXPECT_TRUE(t.log().Contains("NEW ENERGY NOTIFICATION: "));
  EXPECT_FALSE(controller->_nextEnergyNotification.has_value());
  EXPECT_FALSE(controller->_shouldSendBackToGameNotification);

  Pause(false);
  EXPECT_TRUE(service->scheduled().empty()) << "back in the game: everything cancelled";
  Pause(true);
  EXPECT_TRUE(service->scheduled().empty()) << "nothing was armed again";
}

TEST_F(Notifications, AWindowThatLosesFocusAndIsThenMinimisedSchedulesOnceAndKeepsIt) {
  controller->InitBackToGameNotification();
  Focus(false);
  EXPECT_EQ(service->scheduled().size(), 3u);
  Pause(true);
  EXPECT_EQ(service->scheduled().size(), 3u) << "the second notice neither cancels nor repeats them";
  Pause(false);
  EXPECT_EQ(service->scheduled().size(), 3u) << "restored, but still behind another window";
  Focus(true);
  EXPECT_TRUE(service->scheduled().empty());
}

TEST_F(Notifications, FullEnergyOrTheSwitchOffScheduleNoReminder) {
  controller->SendFullEnergyNotification(600);
  controller->CancelFullEnergyNotificationSending();  // energy is full again
  controller->InitBackToGameNotification();
  Pause(true);
  EXPECT_EQ(service->scheduled().size(), 3u) << "only the back-to-game reminders";
  Pause(false);

  UserPreferences::Instance()->playerData()->_ShowNotifications = false;
  controller->SendFullEnergyNotification(600);
  controller->InitBackToGameNotification();
  Pause(true);
  EXPECT_TRUE(service->scheduled().empty());
  EXPECT_TRUE(controller->_nextEnergyNotification.has_value()) << "still armed for when the switch is on";
}

TEST_F(Notifications, AReminderThatFallsDueWhileTheGameRunsInTheBackgroundShowsOnTheDesktop) {
  auto desktop = std::make_shared<ShownOnDesktop>();
  service->desktop = desktop;
  controller->SendFullEnergyNotification(60);
  Focus(false);
  t.RunFor(59);
  EXPECT_TRUE(desktop->shown.empty());
  t.RunFor(2);
  EXPECT_EQ(desktop->shown, std::vector<std::string>{Localization::GetTranslation("NOTIFICATION_ENERGY_TITLE")});
  EXPECT_EQ(service->scheduled().size(), 0u);
}

TEST_F(Notifications, WithoutThePermissionTheControllerAsksForItWhenItStarts) {
  engine::Object::Destroy(controller->gameObject());
  t.Step();
  service->permissionGranted = false;
  NotificationController::Instance();
  EXPECT_EQ(service->permissionRequests(), std::vector<std::string>{"android.permission.POST_NOTIFICATIONS"});
}

TEST_F(Notifications, TheSwitchKeepsThePlayersChoiceAtOnceAndArmsOrCancels) {
  UserPreferences& prefs = *UserPreferences::Instance();
  prefs.canSave(true);
  auto* go = engine::GameObject::Create("NotificationsSwitch");
  auto* on = engine::GameObject::Create("On", go->transform());
  auto* off = engine::GameObject::Create("Off", go->transform());
  auto* toggle = go->AddComponent<OnOffNotificationButton>();
  toggle->onSettings = on;
  toggle->offSettings = off;
  std::vector<std::string> raised;
  toggle->OnButtonClicked.Add([&] { raised.push_back("switched off"); });
  toggle->OffButtonClicked.Add([&] { raised.push_back("switched on"); });
  auto saved = [&] {
    return testsupport::ReadSavedFile<PlayerData>(t->app.persistentDataPath + "/userPreferences.dat")
        .value_or(PlayerData{})
        ._ShowNotifications;
  };
  controller->InitBackToGameNotification();
  Focus(false);
  ASSERT_EQ(service->scheduled().size(), 3u);

  toggle->OnClick();
  EXPECT_FALSE(prefs.playerData()->_ShowNotifications);
  EXPECT_FALSE(saved()) << "written at once";
  EXPECT_TRUE(service->scheduled().empty()) << "switching off cancels what is scheduled";
  toggle->OnClick();
  EXPECT_TRUE(saved());
  EXPECT_TRUE(controller->_shouldSendBackToGameNotification) << "switching on arms the reminders again";
  EXPECT_EQ(raised, (std::vector<std::string>{"switched off", "switched on"}));
}

}  // namespace
