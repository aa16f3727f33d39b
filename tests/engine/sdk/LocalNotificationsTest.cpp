/*
 * Checks scheduled notifications against an engine clock passed in by hand, then the notifier that
 * depends on a loadable desktop library. In the first part a recording object stands in for the
 * desktop, so PostDue can be stepped through chosen moments without waiting. In the second part
 * the library name cannot be loaded, and the outcome is read from the engine's log because the
 * failure surfaces on another thread.
 */
#include "engine/sdk/LocalNotifications.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/sdk/LibnotifyNotifier.h"
#include "tests/support/TestEngine.h"

namespace {

// Keeps each title and text as one string, so a test can compare what was shown, in order.
struct ShownOnDesktop : engine::DesktopNotifier {
  std::vector<std::string> shown;
  void Show(const std::string& title, const std::string& text) override { shown.push_back(title + ": " + text); }
};

engine::LocalNotification At(const std::string& title, engine::DateTime when) { return {title, "text", when}; }

TEST(LinuxNotifications, WhatFallsDueWhileTheGameRunsIsShownOnceOnTheDesktopAndTheRestWaits) {
  testsupport::TestEngine t;
  engine::LinuxNotifications service;
  auto desktop = std::make_shared<ShownOnDesktop>();
  service.desktop = desktop;
  service.RegisterChannel({"PLAYER", "CHANNEL", "Generic notifications"});
  const engine::DateTime now(2026, 6, 1, 12, 0, 0);
  service.SendNotification(At("soon", now + engine::TimeSpan::FromMinutes(15)), "PLAYER");
  service.SendNotification(At("later", now + engine::TimeSpan::FromHours(4)), "PLAYER");
  EXPECT_TRUE(t.log().Contains("scheduled for 2026-06-01 12:15:00 on \"PLAYER\": soon - text"));

  // The notification is due at 12:15. At 12:14 nothing shows, at 12:15 exactly it does, and at
  // 12:16 it must not show again, so posting also has to remove it from the schedule.
  service.PostDue(now + engine::TimeSpan::FromMinutes(14));
  EXPECT_TRUE(desktop->shown.empty());
  service.PostDue(now + engine::TimeSpan::FromMinutes(15));
  service.PostDue(now + engine::TimeSpan::FromMinutes(16));
  EXPECT_EQ(desktop->shown, std::vector<std::string>{"soon: text"});
  ASSERT_EQ(service.scheduled().size(), 1u);
  EXPECT_EQ(service.scheduled()[0].notification.title, "later");

  service.CancelAllNotifications();
  // Five hours is past the four-hour due time, so an uncancelled "later" would raise the count to
  // 2.
  service.PostDue(now + engine::TimeSpan::FromHours(5));
  EXPECT_EQ(desktop->shown.size(), 1u) << "cancelled before it fell due";

  // Without the permission a due notification is dropped, not shown.
  service.permissionGranted = false;
  service.SendNotification(At("denied", now), "PLAYER");
  service.PostDue(now);
  EXPECT_EQ(desktop->shown.size(), 1u);
  EXPECT_TRUE(service.scheduled().empty());
}

TEST(LibnotifyNotifier, AMachineWithoutTheLibrarySaysSoOnceAndShowsNothing) {
  testsupport::TestEngine t;
  {
    // The inner scope destroys the notifier before the engine, so the count after it is taken once
    // the notifier has gone but while the log can still be read.
    engine::LibnotifyNotifier notifier(t->log, "Lanternfield", "liblanternfield-no-such-library.so.4");
    notifier.Show("one", "text");
    notifier.Show("two", "text");
    // Polls for up to about three seconds, since the message may arrive after Show returns.
    for (int i = 0; i < 300 && !t.log().Contains("Desktop notifications are off"); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(t.log().Count("Desktop notifications are off: liblanternfield-no-such-library.so.4 could not be loaded"), 1);
    EXPECT_EQ(notifier.shown(), 0);
  }
  // Gone with its engine's log still there: the posting thread writes nothing more.
  EXPECT_EQ(t.log().Count("Desktop notifications are off"), 1);
}

}  // namespace
