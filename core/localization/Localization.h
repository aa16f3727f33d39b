#pragma once
// Localization: every text the player reads, looked up by key in the selected locale. The
// game's locales are English (first) and Polish (second), read from content/locales on first
// use; the game manager picks one from the device language when it is created.
#include <string>
#include <string_view>

namespace Localization {

// Places of the two locales in the list of available locales.
inline constexpr int englishIndex = 0;
inline constexpr int polishIndex = 1;
// The table every game text lives in.
inline constexpr const char* DefaultTable = "Game";
inline constexpr const char* MissingTranslationPrefix = "CANT FIND TRANSLATION FOR KEY: ";

// Selects Polish on a device set to Polish, else English, and tells the listeners of the
// locale change.
void SetLanguage();
// The key's text in the selected locale, or "CANT FIND TRANSLATION FOR KEY: " + key when it has
// none.
std::string GetTranslation(std::string_view key);
// `text` in capitals as the game's locales write them: the Latin letters with their accents
// and the Polish ones (ą -> Ą, ł -> Ł, ż -> Ż), not only ASCII. Other characters stay.
std::string ToUpper(std::string_view text);

}  // namespace Localization
