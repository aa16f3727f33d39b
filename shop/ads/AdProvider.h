#pragma once
// AdProvider: the advertising service as the game sees it - initialise with the application key,
// load (cache) an ad of a kind, ask whether one is loaded, show it. Everything it reports comes
// through one listener, which a real service may call from a thread of its own; the listener
// must therefore only queue what it hears.
#include <functional>
#include <string>

namespace Ads {

enum class AdKind : int { Interstitial = 0, Rewarded = 1 };

enum class AdEvent : int {
  Initialized = 0,   // the service finished its own set-up (kind is meaningless)
  Loaded = 1,        // an ad of the kind is cached and can be shown
  FailedToLoad = 2,  // `info` says why
  Shown = 3,
  Finished = 4,  // a rewarded ad was watched to its end
  Closed = 5,
};

class AdProvider {
 public:
  using Listener = std::function<void(AdKind kind, AdEvent event, const std::string& info)>;

  virtual ~AdProvider() = default;

  // `listener` hears every later report, possibly on another thread.
  virtual void Initialize(const std::string& appKey, Listener listener) = 0;
  virtual bool IsLoaded(AdKind kind) const = 0;
  virtual void Load(AdKind kind) = 0;
  // Shows the loaded ad of the kind; without one it reports FailedToLoad.
  virtual void Show(AdKind kind) = 0;
  // Once a frame, on the main thread, with the game clock's seconds: a service that stands in
  // for a real one keeps its delays on this clock, so a run does not depend on machine speed.
  virtual void Update(double gameSeconds) { (void)gameSeconds; }
};

}  // namespace Ads
