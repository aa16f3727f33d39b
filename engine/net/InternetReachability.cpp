/*
 * Decides which kind of network the device has and stores it in the engine's application state. A
 * forced setting wins; otherwise the system's interface list is scanned for one usable address.
 * The monitor repeats this from a frame hook, reading the setting afresh, so a changed value takes
 * effect at the next check.
 */
#include "engine/net/InternetReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <stdexcept>
#include <string>

#include "engine/core/Engine.h"

namespace engine {

namespace {

// Judges one list entry, which stands for one address of one interface; ifa_addr is null for an
// interface without any.
bool HasUsableAddress(const ifaddrs* a) {
  if (!a->ifa_addr || !(a->ifa_flags & IFF_UP) || !(a->ifa_flags & IFF_RUNNING)) return false;
  if (a->ifa_flags & IFF_LOOPBACK) return false;
  if (a->ifa_addr->sa_family == AF_INET) return true;
  if (a->ifa_addr->sa_family == AF_INET6) {
    // A link-local address comes with every interface and reaches nothing beyond the link.
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(a->ifa_addr);
    return !IN6_IS_ADDR_LINKLOCAL(&v6->sin6_addr) && !IN6_IS_ADDR_LOOPBACK(&v6->sin6_addr);
  }
  return false;
}

NetworkReachability SystemReachability() {
  ifaddrs* list = nullptr;
  // Failing to read the list counts as being offline.
  if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
  bool found = false;
  for (const ifaddrs* a = list; a && !found; a = a->ifa_next) found = HasUsableAddress(a);
  freeifaddrs(list);
  return found ? NetworkReachability::ReachableViaLocalAreaNetwork
               : NetworkReachability::NotReachable;
}

}  // namespace

NetworkReachability DetectInternetReachability(const Settings& settings) {
  const std::string forced = settings.GetString("net.reachability", "auto");
  if (forced == "none") return NetworkReachability::NotReachable;
  if (forced == "carrier") return NetworkReachability::ReachableViaCarrierDataNetwork;
  if (forced == "lan") return NetworkReachability::ReachableViaLocalAreaNetwork;
  // A misspelt value throws rather than quietly falling back to the system's answer.
  if (forced != "auto")
    throw std::invalid_argument("net.reachability is '" + forced +
                                "'; use none, carrier, lan or auto");
  return SystemReachability();
}

// The first detection comes before the hook is added, so if it throws, no hook is left pointing at
// a half-built monitor.
ReachabilityMonitor::ReachabilityMonitor() : engine_(&Engine::Current()) {
  engine_->app.internetReachability = DetectInternetReachability(engine_->settings);
  lastCheck_ = engine_->time.unscaledTime;
  hookToken_ = engine_->AddStageHook(FrameStage::Input, [this] {
    if (engine_->time.unscaledTime - lastCheck_ >= kCheckEverySeconds) Refresh();
  });
}

ReachabilityMonitor::~ReachabilityMonitor() { engine_->RemoveStageHook(hookToken_); }

void ReachabilityMonitor::Refresh() {
  // Set before detection, so a check that throws is not repeated until another full interval has
  // passed.
  lastCheck_ = engine_->time.unscaledTime;
  engine_->app.internetReachability = DetectInternetReachability(engine_->settings);
}

}  // namespace engine
