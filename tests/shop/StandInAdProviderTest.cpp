/*
 * Drives a StandInAdProvider through initialize, load and show, and compares the events its
 * listener hears with the expected list. Time reaches the provider only as the game time passed to
 * Update, so each test decides which delays have run out before it looks. Heard gathers events
 * under a mutex, because the provider calls the listener from a thread other than the test's.
 */
#include "shop/ads/StandInAdProvider.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

using Ads::AdEvent;
using Ads::AdKind;
using Ads::StandInAdProvider;

namespace {

// The listener captures `this`, so a Heard must outlive the provider's calls. Both tests' locals
// keep that order: heard is declared before ads and is destroyed after it.
struct Heard {
  std::mutex m;
  std::vector<AdEvent> events;
  std::vector<std::thread::id> threads;
  Ads::AdProvider::Listener Listener() {
    return [this](AdKind, AdEvent e, const std::string&) {
      std::lock_guard lock(m);
      events.push_back(e);
      threads.push_back(std::this_thread::get_id());
    };
  }
  // Returns a copy made under the lock, so a comparison never reads the vector while the listener
  // appends.
  std::vector<AdEvent> Events() {
    std::lock_guard lock(m);
    return events;
  }
};

}  // namespace

TEST(StandInAdProvider, AnswersAsConfiguredFromAThreadOfItsOwn) {
  struct Case {
    bool fill, finish;
    std::vector<AdEvent> events;
  };
  // The third case hears FailedToLoad twice: once when the load falls due, and again when Show is
  // called with no ad loaded.
  const Case cases[] = {
      {true, true, {AdEvent::Initialized, AdEvent::Loaded, AdEvent::Shown, AdEvent::Finished, AdEvent::Closed}},
      {true, false, {AdEvent::Initialized, AdEvent::Loaded, AdEvent::Shown, AdEvent::Closed}},
      {false, true, {AdEvent::Initialized, AdEvent::FailedToLoad, AdEvent::FailedToLoad}},
  };
  for (const Case& c : cases) {
    Heard heard;
    StandInAdProvider ads({0.05, c.fill, c.finish});
    ads.Initialize("key", heard.Listener());
    ads.Load(AdKind::Rewarded);
    EXPECT_FALSE(ads.IsLoaded(AdKind::Rewarded)) << "an ad takes a moment to load";
    ads.Update(0.05);
    EXPECT_EQ(heard.Events().size(), 2u) << "what fell due has reported when the frame's update returns";
    EXPECT_EQ(ads.IsLoaded(AdKind::Rewarded), c.fill);
    ads.Show(AdKind::Rewarded);
    ads.Update(1.0);
    EXPECT_EQ(heard.Events(), c.events) << c.fill << c.finish;
    EXPECT_NE(heard.threads.front(), std::this_thread::get_id());
    EXPECT_FALSE(ads.IsLoaded(AdKind::Rewarded)) << "a shown ad is used up";
  }
}

TEST(StandInAdProvider, ItsDelaysRunOnTheGameClockNotOnTheMachines) {
  Heard heard;
  StandInAdProvider ads({1.0, true, true});
  ads.Initialize("key", heard.Listener());
  ads.Update(10);
  ads.Load(AdKind::Rewarded);
  // However long the machine takes between frames, only the game's seconds count.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // The load was asked for at game time 10 with a delay of 1, so it falls due at 11.0 and 10.99 is
  // still too early.
  ads.Update(10.99);
  EXPECT_FALSE(ads.IsLoaded(AdKind::Rewarded));
  EXPECT_EQ(heard.Events(), std::vector<AdEvent>{AdEvent::Initialized});
  ads.Update(11.0);
  EXPECT_TRUE(ads.IsLoaded(AdKind::Rewarded));
  // A headless show closes half a game second later, not before.
  ads.Show(AdKind::Rewarded);
  // Shown at 11.0 plus 0.5 gives 11.5, so at 11.4 the last event is still Shown.
  ads.Update(11.4);
  EXPECT_EQ(heard.Events().back(), AdEvent::Shown);
  ads.Update(11.5);
  EXPECT_EQ(heard.Events().back(), AdEvent::Closed);
}

TEST(StandInAdProvider, InAWindowThePresenterDecidesWhetherTheAdWasWatched) {
  Heard heard;
  std::function<void(bool)> close;
  StandInAdProvider ads({0, true, true}, [&](AdKind, std::function<void(bool)> done) { close = std::move(done); });
  ads.Initialize("key", heard.Listener());
  ads.Load(AdKind::Rewarded);
  ads.Update(0);
  ads.Show(AdKind::Rewarded);
  // The presenter runs inside Show, without another Update. Its answer then overrules the
  // configured finish: close(false) gives Closed with no Finished before it.
  ASSERT_TRUE(close);
  close(false);
  EXPECT_EQ(heard.Events(), (std::vector<AdEvent>{AdEvent::Initialized, AdEvent::Loaded, AdEvent::Shown, AdEvent::Closed}));
}
