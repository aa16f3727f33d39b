#pragma once
// UISettings: the settings popup - the switches of music, sounds and notifications (their own
// components), the privacy policy and the store page, and the ad-consent form, which it shows
// whatever the player answered before. It keeps the last consent form the manager delivered.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "screens/popups/PopupLinks.h"
#include "shop/ads/ConsentProvider.h"

namespace UI {

class UISettings : public engine::Component {
 public:
  engine::ActionList ShowEvents;
  engine::ActionList HideEvents;
  std::string privacyPolicyLink = PopupLinks::kDefaultPrivacyPolicy;
  std::string storeLink = PopupLinks::kDefaultStore;
  std::shared_ptr<Ads::ConsentForm> consentForm;

  void Start() override;
  void OnDestroy() override;
  void Hide();
  void Close();
  void OnPrivacyPolicyButtonClick();
  void OnAdsConsentButtonClick();
  // Opens the store page; the rated flag stays as it is.
  void OnRateGameButtonClick();

 private:
  engine::EventToken formToken_ = 0;
};

}  // namespace UI
