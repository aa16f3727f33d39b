/*
 * Plays ad loads and shows back as delayed callbacks. Initialize, Load and headless shows put a
 * callback with a due game time in pending_; Update moves what is due to due_ and blocks until the
 * worker thread has run it, and Report passes the outcome to the listener. mutex_ guards the
 * queues, the clock, the listener and the stop and running flags, while the loaded and loading
 * flags are atomics because they are used without it. Nothing queued moves on until Update is
 * called.
 */
#include "shop/ads/StandInAdProvider.h"

#include <algorithm>

#include "engine/core/Settings.h"

namespace Ads {

StandInAdProvider::Behaviour StandInAdProvider::FromSettings(const engine::Settings& settings) {
  Behaviour b;
  b.loadSeconds = std::max(0.0, settings.GetNumber("ads.standIn.loadSeconds", b.loadSeconds));
  b.fill = settings.GetBool("ads.standIn.fill", b.fill);
  b.finish = settings.GetBool("ads.standIn.finish", b.finish);
  return b;
}

// worker_ is declared last in the class, so the mutex, queues and flags exist before the thread
// starts using them.
StandInAdProvider::StandInAdProvider(Behaviour behaviour, Presenter presenter)
    : behaviour_(behaviour), presenter_(std::move(presenter)), worker_([this] { Worker(); }) {}

StandInAdProvider::~StandInAdProvider() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void StandInAdProvider::Initialize(const std::string& appKey, Listener listener) {
  appKey_ = appKey;
  {
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
  }
  After(0, [this] { Report(AdKind::Rewarded, AdEvent::Initialized); });
}

bool StandInAdProvider::IsLoaded(AdKind kind) const { return loaded_[static_cast<int>(kind)]; }

void StandInAdProvider::Load(AdKind kind) {
  const int k = static_cast<int>(kind);
  if (loaded_[k] || loading_[k].exchange(true)) return;  // one ad of a kind at a time
  After(behaviour_.loadSeconds, [this, kind, k] {
    // Cleared before the report, so a listener told of a failure can ask for a new load at once.
    loading_[k] = false;
    if (!behaviour_.fill) {
      Report(kind, AdEvent::FailedToLoad, "no fill");
      return;
    }
    loaded_[k] = true;
    Report(kind, AdEvent::Loaded);
  });
}

void StandInAdProvider::Show(AdKind kind) {
  const int k = static_cast<int>(kind);
  // Taking the flag uses the ad up: each show needs a load of its own.
  if (!loaded_[k].exchange(false)) {
    After(0, [this, kind] { Report(kind, AdEvent::FailedToLoad, "no ad loaded"); });
    return;
  }
  Report(kind, AdEvent::Shown);
  if (presenter_) {
    presenter_(kind, [this, kind](bool finished) {
      if (finished && kind == AdKind::Rewarded) Report(kind, AdEvent::Finished);
      Report(kind, AdEvent::Closed);
    });
    return;
  }
  // Headless, nobody watches: the answer comes half a second of game time later (from the
  // worker thread), however fast or slow the machine runs the frames.
  const bool finish = behaviour_.finish;
  After(0.5, [this, kind, finish] {
    if (finish && kind == AdKind::Rewarded) Report(kind, AdEvent::Finished);
    Report(kind, AdEvent::Closed);
  });
}

void StandInAdProvider::After(double seconds, std::function<void()> run) {
  std::lock_guard lock(mutex_);
  // With now_ at 10.0 and a delay of 1.0 the callback is due at 11.0 and runs in the first Update
  // that reaches it. One queued while Update drains waits for a later Update, even with a delay of
  // 0.
  pending_.push_back({now_ + seconds, std::move(run)});
}

void StandInAdProvider::Update(double gameSeconds) {
  std::unique_lock lock(mutex_);
  now_ = gameSeconds;
  // In the order they fall due; those due at once in the order they were asked for.
  std::stable_sort(pending_.begin(), pending_.end(), [](const Pending& a, const Pending& b) { return a.due < b.due; });
  auto firstLater = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.due > now_; });
  if (firstLater == pending_.begin()) return;
  for (auto it = pending_.begin(); it != firstLater; ++it) due_.push_back(std::move(it->run));
  pending_.erase(pending_.begin(), firstLater);
  wake_.notify_all();
  drained_.wait(lock, [this] { return stop_ || (due_.empty() && !running_); });
}

void StandInAdProvider::Report(AdKind kind, AdEvent event, const std::string& info) {
  Listener listener;
  {
    std::lock_guard lock(mutex_);
    // Copied so that the listener is called with the mutex free; it may call Load or Show, which
    // lock it in After.
    listener = listener_;
  }
  if (listener) listener(kind, event, info);
}

void StandInAdProvider::Worker() {
  std::unique_lock lock(mutex_);
  while (!stop_) {
    if (due_.empty()) {
      wake_.wait(lock);
      continue;
    }
    auto run = std::move(due_.front());
    due_.erase(due_.begin());
    running_ = true;
    lock.unlock();
    run();
    lock.lock();
    running_ = false;
    if (due_.empty()) drained_.notify_all();
  }
  drained_.notify_all();
}

}  // namespace Ads
