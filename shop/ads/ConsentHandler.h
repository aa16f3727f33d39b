#pragma once
// Game::Ads::ConsentHandler: the game's side of the advertising service's consent manager. It
// refreshes the consent information, and loads and shows the consent form: at start only while
// consent is still required, from the settings whenever the player asks. The manager may report
// from any thread; its reports are queued and handled on the main thread at the start of the next
// frame. Its handlers are added once, whatever the number of calls.
#include <memory>

#include "engine/core/Event.h"
#include "shop/ads/ConsentProvider.h"

namespace Game::Ads {

class ConsentHandler {
 public:
  // The stand-in advertising service the consent information is refreshed for.
  static constexpr const char* kSdkName = "Lanternfield stand-in ads";
  static constexpr const char* kSdkVersion = "1.0.0";

  // The consent manager's status now (Unknown while there is no manager).
  static ::Ads::ConsentStatus status();
  // Asks the manager to refresh its consent information; the answer is only logged.
  static void UpdateConsentStatus();
  // Loads the consent form and shows it once it has loaded. With `checkRequired` the form is
  // skipped when consent is not required or already obtained, by the status known now and again
  // by the one known when the form arrives.
  static void ShowConsentForm(bool checkRequired);
  // Loads a form without showing it (the settings keep one at hand).
  static void LoadConsentForm();

  // A form has loaded (main thread).
  static engine::Event<std::shared_ptr<::Ads::ConsentForm>>& OnFormLoaded();

  // The manager the calls go to (the stand-in unless a test or a real service gives another).
  static void SetProvider(std::unique_ptr<::Ads::ConsentProvider> provider);
  static ::Ads::ConsentProvider* provider();
};

}  // namespace Game::Ads
