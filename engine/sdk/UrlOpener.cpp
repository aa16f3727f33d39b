/*
 * Checks a web address and hands it to whichever opener the current engine holds. Open is the
 * gate: it runs IsOpenableUrl first, and only an address that passes reaches the virtual Launch.
 * One Launch spawns xdg-open, the other just records the address. The holder starts with a
 * recording opener, so no browser starts until SetUrlOpener installs another.
 */
#include "engine/sdk/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/core/Engine.h"

extern char** environ;

namespace engine {

namespace {

constexpr std::string_view kScheme = "https://";

bool HostChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

// The characters of an address (RFC 3986: unreserved, reserved and '%'), less the quote.
bool AddressChar(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("-._~:/?#[]@!$&()*+,;=%").find(c) != std::string_view::npos;
}

struct OpenerHolder {
  std::shared_ptr<UrlOpener> opener = std::make_shared<RecordingUrlOpener>();
};

}  // namespace

bool IsOpenableUrl(std::string_view url) {
  if (url.substr(0, kScheme.size()) != kScheme) return false;
  const std::string_view rest = url.substr(kScheme.size());
  const std::size_t hostEnd = rest.find_first_of("/?#");
  const std::string_view authority = rest.substr(0, hostEnd);
  const std::size_t colon = authority.find(':');
  const std::string_view host = authority.substr(0, colon);
  if (host.empty() || host.front() == '.' || host.front() == '-') return false;
  for (char c : host)
    if (!HostChar(c)) return false;
  if (colon != std::string_view::npos) {
    const std::string_view port = authority.substr(colon + 1);
    if (port.empty() || port.size() > 5) return false;
    for (char c : port)
      if (c < '0' || c > '9') return false;
  }
  for (char c : rest)
    if (!AddressChar(c)) return false;
  return true;
}

bool UrlOpener::Open(const std::string& url) {
  if (!IsOpenableUrl(url)) {
    Log::Warning("Not opening \"" + url + "\": only absolute https addresses are opened; check the link in the settings");
    return false;
  }
  return Launch(url);
}

bool XdgUrlOpener::Launch(const std::string& url) {
  std::string program = "xdg-open";
  std::string argument = url;
  // argv wants mutable char pointers, hence the local copies of both strings.
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number itself, so strerror gets that result and not errno.
  const int failed = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (failed != 0) {
    Log::Warning("Cannot open " + url + ": xdg-open could not be started (" + std::strerror(failed) +
                 "); install xdg-utils to open links");
    return false;
  }
  Log::Info("Opening " + url);
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

std::vector<std::string> RecordingUrlOpener::Opened() const {
  std::lock_guard lock(mutex_);
  return opened_;
}

bool RecordingUrlOpener::Launch(const std::string& url) {
  {
    std::lock_guard lock(mutex_);
    opened_.push_back(url);
  }
  Log::Info("Would open " + url + " in the browser");
  return true;
}

UrlOpener& Urls() { return *Engine::Current().Service<OpenerHolder>().opener; }

void SetUrlOpener(std::shared_ptr<UrlOpener> opener) {
  // A null opener is ignored, which keeps the pointer Urls() dereferences non-null.
  if (opener) Engine::Current().Service<OpenerHolder>().opener = std::move(opener);
}

}  // namespace engine
