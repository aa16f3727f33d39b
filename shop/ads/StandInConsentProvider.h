#pragma once
// StandInConsentProvider: the advertising service's consent manager until a real one is linked.
// It answers every request a moment later on a worker thread, as a real manager does. The
// player's answer is kept in a small file of its own, so a player who answered once is not asked
// again at the next start. With a presenter (the desktop window) the form is shown on screen
// with an accept and a decline button; headless, it answers as the settings say, or not at all.
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "shop/ads/ConsentProvider.h"

namespace engine {
class Settings;
}

namespace Ads {

class StandInConsentProvider : public ConsentProvider {
 public:
  struct Behaviour {
    bool required = true;        // the law where the player lives asks for consent
    bool failInfo = false;       // every refresh of the consent information fails
    std::string headlessAnswer;  // "accept", "decline", or empty: a headless form stays unanswered
    double reportSeconds = 0.2;  // from a request to its report
  };
  // Reads "consent.standIn.required", "consent.standIn.fail" and "consent.standIn.answer".
  static Behaviour FromSettings(const engine::Settings& settings);

  // Shows the form on screen; calls `answered(accepted)` on the main thread once the player chose.
  using Presenter = std::function<void(std::function<void(bool accepted)> answered)>;

  // `choiceFile` keeps the player's answer (none: nothing is kept).
  StandInConsentProvider(Behaviour behaviour, std::filesystem::path choiceFile, Presenter presenter = {});
  ~StandInConsentProvider() override;

  void SetListener(Listener listener) override;
  ConsentStatus Status() const override;
  void RequestInfoUpdate(const ConsentRequestParameters& parameters) override;
  void LoadForm() override;
  void ShowForm(std::shared_ptr<ConsentForm> form) override;

  // The kept answer: true accepted, false declined, none not answered yet.
  std::optional<bool> choice() const;
  int formsShown() const;
  // The parameters of the last refresh.
  ConsentRequestParameters lastParameters() const;

 private:
  struct Pending {
    std::chrono::steady_clock::time_point due;
    std::function<void()> run;
  };
  void After(double seconds, std::function<void()> run);
  void Report(ConsentEvent event, std::shared_ptr<ConsentForm> form = nullptr, const std::string& info = {});
  void Answer(std::shared_ptr<ConsentForm> form, bool accepted);
  void Worker();

  Behaviour behaviour_;
  std::filesystem::path choiceFile_;
  Presenter presenter_;

  mutable std::mutex mutex_;
  Listener listener_;
  std::optional<bool> choice_;
  bool infoUpdated_ = false;
  int formsShown_ = 0;
  int nextFormId_ = 1;
  ConsentRequestParameters lastParameters_;

  std::condition_variable wake_;
  std::vector<Pending> pending_;
  bool stop_ = false;
  std::thread worker_;
};

}  // namespace Ads
