/*
 * Reads the two page addresses from the engine settings on each call, falling back to the built-in
 * defaults, and passes links to the engine's opener.
 */
#include "screens/popups/PopupLinks.h"

#include "engine/core/Engine.h"
#include "engine/sdk/UrlOpener.h"

namespace UI::PopupLinks {

std::string StoreLink() { return engine::Engine::Current().settings.GetString("links.store", kDefaultStore); }

std::string PrivacyPolicyLink() {
  return engine::Engine::Current().settings.GetString("links.privacyPolicy", kDefaultPrivacyPolicy);
}

void Open(const std::string& link) { engine::Urls().Open(link); }

}  // namespace UI::PopupLinks
