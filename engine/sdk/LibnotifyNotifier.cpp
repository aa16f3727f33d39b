/*
 * Hands notification popups to a detached thread that loads the library at run time and posts them
 * one at a time. Show queues a title and text under the mutex and wakes the thread, which takes
 * the front pair, releases the lock and then calls the library. Both sides share one State through
 * a shared_ptr, so the thread can finish a call after the notifier is destroyed.
 */
#include "engine/sdk/LibnotifyNotifier.h"

#include <dlfcn.h>

#include <chrono>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The few entry points of libnotify and GLib the game uses, with their C signatures.
struct GErrorView {
  // The library hands back a pointer read through this struct, so field order and types must match
  // GLib's GError.
  unsigned int domain;
  int code;
  char* message;
};
using NotifyInit = int (*)(const char*);
using NotificationNew = void* (*)(const char*, const char*, const char*);
using NotificationShow = int (*)(void*, GErrorView**);
using ObjectUnref = void (*)(void*);
using ErrorFree = void (*)(GErrorView*);

}  // namespace

struct LibnotifyNotifier::State {
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::pair<std::string, std::string>> queue;
  LogHub* log = nullptr;  // none once the notifier is gone
  bool stop = false;
  bool warned = false;
  int shown = 0;
  std::string appName;
  std::string library;

  // Writes at most one warning per notifier. The lock is held through the write because the
  // destructor clears log under the same mutex and so waits for the write to end; callers must not
  // hold the mutex already.
  void Warn(const std::string& text) {
    std::lock_guard lock(mutex);
    if (warned || !log) return;
    warned = true;
    log->Write(LogLevel::Warning, text);
  }
};

LibnotifyNotifier::LibnotifyNotifier(LogHub& log, std::string appName, std::string library)
    : state_(std::make_shared<State>()) {
  state_->log = &log;
  state_->appName = std::move(appName);
  state_->library = std::move(library);
  std::thread(Worker, state_).detach();
}

// Does not wait for the thread: pairs still queued are dropped, and a post already under way ends
// on its own.
LibnotifyNotifier::~LibnotifyNotifier() {
  {
    std::lock_guard lock(state_->mutex);
    state_->stop = true;
    state_->log = nullptr;
    state_->queue.clear();
  }
  state_->wake.notify_all();
}

void LibnotifyNotifier::Show(const std::string& title, const std::string& text) {
  {
    std::lock_guard lock(state_->mutex);
    state_->queue.emplace_back(title, text);
  }
  state_->wake.notify_all();
}

int LibnotifyNotifier::shown() const {
  std::lock_guard lock(state_->mutex);
  return state_->shown;
}

void LibnotifyNotifier::Worker(std::shared_ptr<State> state) {
  void* handle = nullptr;
  bool loaded = false;
  NotificationNew create = nullptr;
  NotificationShow show = nullptr;
  ObjectUnref unref = nullptr;
  ErrorFree freeError = nullptr;
  for (;;) {
    std::pair<std::string, std::string> next;
    {
      std::unique_lock lock(state->mutex);
      // The predicate catches a Show or a stop that came before the wait began, and ignores
      // spurious wake-ups.
      state->wake.wait(lock, [&] { return state->stop || !state->queue.empty(); });
      if (state->stop) break;
      next = std::move(state->queue.front());
      state->queue.pop_front();
    }
    // Set before the attempt, so a failed load is not retried; later pairs are taken off the queue
    // and dropped.
    if (!loaded) {
      loaded = true;
      handle = dlopen(state->library.c_str(), RTLD_NOW | RTLD_LOCAL);
      if (handle) {
        auto init = reinterpret_cast<NotifyInit>(dlsym(handle, "notify_init"));
        create = reinterpret_cast<NotificationNew>(dlsym(handle, "notify_notification_new"));
        show = reinterpret_cast<NotificationShow>(dlsym(handle, "notify_notification_show"));
        unref = reinterpret_cast<ObjectUnref>(dlsym(handle, "g_object_unref"));
        freeError = reinterpret_cast<ErrorFree>(dlsym(handle, "g_error_free"));
        // A null create marks the whole library as unusable. g_error_free is not required here,
        // since only freeing an error needs it.
        if (!init || !create || !show || !unref || !init(state->appName.c_str())) create = nullptr;
      }
      if (!create) {
        state->Warn("Desktop notifications are off: " + state->library +
                    " could not be loaded (install libnotify4 to see reminders while the game runs in the background)");
      }
    }
    if (!create) continue;
    void* notification = create(next.first.c_str(), next.second.c_str(), "dialog-information");
    if (!notification) continue;
    GErrorView* error = nullptr;
    const bool ok = show(notification, &error) != 0;
    unref(notification);
    if (ok) {
      std::lock_guard lock(state->mutex);
      ++state->shown;
    } else {
      state->Warn(std::string("The desktop did not show a notification: ") +
                  (error && error->message ? error->message : "no notification service answered") +
                  "; the game goes on without desktop notifications");
    }
    if (error && freeError) freeError(error);
  }
  // The library stays loaded: a post may still be unwinding inside it on another thread's watch.
  (void)handle;
}

}  // namespace engine
