/*
 * Connects the settings buttons to links and the consent form, and keeps the last form delivered
 * while the popup lives.
 */
#include "screens/popups/UISettings.h"

#include "engine/core/GameObject.h"
#include "shop/ads/ConsentHandler.h"

namespace UI {

void UISettings::Start() {
  ShowEvents.Invoke();
  // Subscribed before the load is requested, so a form delivered immediately is not missed.
  formToken_ = Game::Ads::ConsentHandler::OnFormLoaded().Add(
      this, [this](std::shared_ptr<Ads::ConsentForm> form) { consentForm = std::move(form); });
  Game::Ads::ConsentHandler::LoadConsentForm();
}

void UISettings::OnDestroy() {
  // The handler goes with the popup: a form that loads later reaches no closed window.
  if (formToken_ != 0) Game::Ads::ConsentHandler::OnFormLoaded().Remove(formToken_);
  // Zero means not subscribed, so a second call removes nothing.
  formToken_ = 0;
}

void UISettings::Hide() { HideEvents.Invoke(); }

void UISettings::Close() { engine::Object::Destroy(gameObject()); }

void UISettings::OnPrivacyPolicyButtonClick() { PopupLinks::Open(privacyPolicyLink); }

void UISettings::OnAdsConsentButtonClick() { Game::Ads::ConsentHandler::ShowConsentForm(false); }

void UISettings::OnRateGameButtonClick() { PopupLinks::Open(storeLink); }

}  // namespace UI
