/*
 * Keeps its object through scene loads, then asks for the consent form with the required check on.
 */
#include "shop/ads/ConsentHelperObject.h"

#include "engine/core/GameObject.h"
#include "shop/ads/ConsentHandler.h"

void ConsentHelperObject::Awake() {
  engine::Object::DontDestroyOnLoad(gameObject());
  Game::Ads::ConsentHandler::ShowConsentForm(true);
}
