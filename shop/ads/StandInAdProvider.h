#pragma once
// StandInAdProvider: the advertising service until a real one is linked. An ad "loads" after a
// short delay and reports from a worker thread (as a real service reports from its own
// thread). The delays run on the game's clock: each frame's Update hands the worker what is due
// and waits for it to report, so a report arrives at the same frame on a fast and on a busy
// machine. With a presenter (the desktop window) a show hands the ad to it, and it reports back
// through Report; headless, a show answers as the settings say: watched to the end, or closed
// early.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "shop/ads/AdProvider.h"

namespace engine {
class Settings;
}

namespace Ads {

class StandInAdProvider : public AdProvider {
 public:
  struct Behaviour {
    double loadSeconds = 1.0;  // from a load request to its report
    bool fill = true;          // false: every load fails ("no fill")
    bool finish = true;        // headless shows: watched to the end (else closed early)
  };
  // Reads "ads.standIn.loadSeconds", "ads.standIn.fill" and "ads.standIn.finish".
  static Behaviour FromSettings(const engine::Settings& settings);

  // Shows an ad on screen: calls `done(finished)` on the main thread once the player closes it.
  using Presenter = std::function<void(AdKind kind, std::function<void(bool finished)> done)>;

  explicit StandInAdProvider(Behaviour behaviour, Presenter presenter = {});
  ~StandInAdProvider() override;

  void Initialize(const std::string& appKey, Listener listener) override;
  bool IsLoaded(AdKind kind) const override;
  void Load(AdKind kind) override;
  void Show(AdKind kind) override;
  void Update(double gameSeconds) override;

  const std::string& appKey() const { return appKey_; }

 private:
  struct Pending {
    double due;  // game seconds
    std::function<void()> run;
  };
  void After(double seconds, std::function<void()> run);
  void Report(AdKind kind, AdEvent event, const std::string& info = {});
  void Worker();

  Behaviour behaviour_;
  Presenter presenter_;
  std::string appKey_;
  Listener listener_;
  std::atomic<bool> loaded_[2] = {false, false};
  std::atomic<bool> loading_[2] = {false, false};

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable drained_;
  std::vector<Pending> pending_;            // waiting for their game time
  std::vector<std::function<void()>> due_;  // handed to the worker
  bool running_ = false;                    // the worker is running one
  double now_ = 0;                          // game seconds at the last Update
  bool stop_ = false;
  std::thread worker_;
};

}  // namespace Ads
