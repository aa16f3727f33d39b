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
  // Waits (real time, at most 3 s) until `n` reports arrived.
  std::vector<AdEvent> WaitFor(std::size_t n) {
    for (int i = 0; i < 300; ++i) {
      {
        std::lock_guard lock(m);
        if (events.size() >= n) return events;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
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
    heard.WaitFor(2);
    EXPECT_EQ(ads.IsLoaded(AdKind::Rewarded), c.fill);
    ads.Show(AdKind::Rewarded);
    EXPECT_EQ(heard.WaitFor(c.events.size()), c.events) << c.fill << c.finish;
    EXPECT_NE(heard.threads.front(), std::this_thread::get_id());
    EXPECT_FALSE(ads.IsLoaded(AdKind::Rewarded)) << "a shown ad is used up";
  }
}

TEST(StandInAdProvider, InAWindowThePresenterDecidesWhetherTheAdWasWatched) {
  Heard heard;
  std::function<void(bool)> close;
  StandInAdProvider ads({0, true, true}, [&](AdKind, std::function<void(bool)> done) { close = std::move(done); });
  ads.Initialize("key", heard.Listener());
  ads.Load(AdKind::Rewarded);
  heard.WaitFor(2);
  ads.Show(AdKind::Rewarded);
  ASSERT_TRUE(close);
  close(false);
  EXPECT_EQ(heard.WaitFor(4), (std::vector<AdEvent>{AdEvent::Initialized, AdEvent::Loaded, AdEvent::Shown, AdEvent::Closed}));
}
