#pragma once
// The pages the small popups open: the store page and the privacy policy. Both are settings
// ("links.store", "links.privacyPolicy") with the game's own pages as defaults; whatever they
// say, only an absolute https address is opened (engine::UrlOpener).
#include <string>

namespace UI::PopupLinks {

inline constexpr const char* kDefaultStore = "https://lanternfield.example/store";
inline constexpr const char* kDefaultPrivacyPolicy = "https://lanternfield.example/privacy";

std::string StoreLink();
std::string PrivacyPolicyLink();
// Opens `link` in the browser; a refused address is logged (by the opener) and nothing opens.
void Open(const std::string& link);

}  // namespace UI::PopupLinks
