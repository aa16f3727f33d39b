#pragma once
// Internet reachability: whether the device has a network to reach the internet through, as
// the game reads it from Application's internetReachability. The setting "net.reachability"
// ("none", "carrier" or "lan") forces an answer, for tests and for trying the offline screens;
// "auto" or no setting asks the system.
#include "engine/core/Application.h"

namespace engine {

class Engine;
class Settings;

// The forced answer of the settings, or else the system's: reachable over the local network
// when an interface other than loopback is up with an address, otherwise not reachable.
NetworkReachability DetectInternetReachability(const Settings& settings);

// Keeps Application's internetReachability current, checking once a second of real time. Made
// by start-up as a service; until then the state keeps the value it was given.
class ReachabilityMonitor {
 public:
  static constexpr double kCheckEverySeconds = 1.0;

  ReachabilityMonitor();  // checks at once, then hooks into the current engine's frames
  ~ReachabilityMonitor();
  ReachabilityMonitor(const ReachabilityMonitor&) = delete;
  ReachabilityMonitor& operator=(const ReachabilityMonitor&) = delete;

  void Refresh();

 private:
  Engine* engine_;
  int hookToken_ = 0;
  double lastCheck_ = 0;
};

}  // namespace engine
