#pragma once
// Opening a web page in the player's browser. Only absolute https addresses are opened - the game
// opens only the pages its settings name, and anything else (a typo, a local file, another
// scheme, text that would read as an option) is refused and logged. On the desktop the address
// goes to xdg-open as its one argument, started without a shell.
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// "https://", a host of letters, digits, dots and dashes (with an optional port), then only
// characters an address may hold: no blanks, no control characters, no quotes or backslashes.
bool IsOpenableUrl(std::string_view url);

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Hands `url` to the browser; false (and a logged reason) when it is not openable or the
  // browser cannot be started.
  bool Open(const std::string& url);

 protected:
  // Starts the browser on an address that passed the check.
  virtual bool Launch(const std::string& url) = 0;
};

// The desktop's opener: xdg-open with the address as its single argument (posix_spawn, no
// shell); the child is reaped on a thread of its own, so the game never waits for it.
class XdgUrlOpener : public UrlOpener {
 protected:
  bool Launch(const std::string& url) override;
};

// Opens nothing: it keeps and logs every address it was asked to open (tests, headless runs).
class RecordingUrlOpener : public UrlOpener {
 public:
  std::vector<std::string> Opened() const;

 protected:
  bool Launch(const std::string& url) override;

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> opened_;
};

// The current engine's opener; a recording one until the runner installs another.
UrlOpener& Urls();
void SetUrlOpener(std::shared_ptr<UrlOpener> opener);

}  // namespace engine
