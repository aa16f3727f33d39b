#pragma once
// LibnotifyNotifier: the desktop's notification popups through libnotify, loaded when the first
// notification is shown, so a machine without it (or without a notification service on its
// session bus) still runs the game: it says so once in the log and shows nothing. Every post
// runs on a thread of its own; the game never waits for the desktop.
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "engine/sdk/LocalNotifications.h"

namespace engine {

class LogHub;

class LibnotifyNotifier : public DesktopNotifier {
 public:
  static constexpr const char* kLibrary = "libnotify.so.4";

  // `log` hears what goes wrong (from the posting thread); `library` is the file to load.
  LibnotifyNotifier(LogHub& log, std::string appName, std::string library = kLibrary);
  ~LibnotifyNotifier() override;
  LibnotifyNotifier(const LibnotifyNotifier&) = delete;
  LibnotifyNotifier& operator=(const LibnotifyNotifier&) = delete;

  void Show(const std::string& title, const std::string& text) override;

  // Shown by the desktop so far (for the log and tests).
  int shown() const;

 private:
  struct State;
  static void Worker(std::shared_ptr<State> state);
  std::shared_ptr<State> state_;
};

}  // namespace engine
